// The abbreviations whose stop may not end a sentence, and the words a new
// sentence after an abbreviation commonly opens with.
#pragma once

#include <string_view>

namespace lexoma::engine {

enum class StopKind {
    Plain,     // an ordinary word: its stop ends a sentence before a new one
    NeverEnds, // a title, an initial, "e.g.": a word always follows it
    MayEnd     // "etc.", "Inc.", "U.S.": ends only before a clear opener
};

// What the stop after a word means; word is the token up to its last stop,
// without that stop and without the marks before it ("(Dr" -> "Dr").
StopKind StopKindOf(std::string_view word);

// Whether a word (marks around it removed) is one a sentence often opens
// with: a pronoun, an article, a conjunction, a common adverb.
bool IsCommonOpener(std::string_view word);

} // namespace lexoma::engine
