// The look-up in the generated syllable table.
#include "engine/syllable_dictionary.h"

namespace lexoma::engine {

int DictionarySyllables(const SyllableDictionary& dictionary, std::string_view word) {
    // A slot keeps the length in five bits, so no entry exceeds 31 letters.
    if (word.empty() || word.size() > LongestDictionaryWord) {
        return 0;
    }
    // The mask wraps the probe round to slot 0; a missing word ends the loop only at an empty
    // slot.
    for (std::uint32_t index = SpellingHash(word) & dictionary.slotMask;;
         index = (index + 1) & dictionary.slotMask) {
        const std::uint32_t slot = dictionary.slots[index];
        if (slot == 0) {
            return 0;
        }
        // For example, slot 51282 unpacks to offset 100, length 5 and 2 syllables.
        const std::size_t length = (slot >> SlotLengthShift) & SlotLengthMask;
        if (length == word.size() &&
            std::string_view(dictionary.spellings + (slot >> SlotOffsetShift), length) == word) {
            return static_cast<int>(slot & SlotSyllableMask);
        }
    }
}

} // namespace lexoma::engine
