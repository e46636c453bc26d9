// Texts made of one piece over and over, for samples of a known size.
#pragma once

#include <cstddef>
#include <string>

// times copies of piece.
inline std::string Repeat(const std::string& piece, size_t times) {
    std::string text;
    text.reserve(piece.size() * times);
    for (size_t i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

// piece over and over, cut to exactly bytes characters.
inline std::string RepeatToSize(const std::string& piece, size_t bytes) {
    std::string text;
    while (!piece.empty() && text.size() < bytes) {
        text += piece;
    }
    text.resize(bytes);
    return text;
}
