#include "counting_functions.h"

#include <string_view>
#include <vector>

#include "arguments.h"
#include "lexoma/counting.h"

namespace lexoma_python {
namespace {

int SyllableCount(const py::object& word) {
    if (!py::isinstance<py::str>(word) && !py::isinstance<py::bytes>(word)) {
        throw py::type_error("word must be str or bytes");
    }
    return lexoma::syllable_count(TextBytes(word));
}

// Each sentence's text, of the type the text was given in: a str's sentences
// are str, a bytes object's bytes.
py::list Sentences(const py::object& text) {
    if (!py::isinstance<py::str>(text) && !py::isinstance<py::bytes>(text)) {
        throw py::type_error("text must be str or bytes");
    }
    std::string_view bytes = TextBytes(text);
    bool asStr = py::isinstance<py::str>(text);
    std::vector<lexoma::Sentence> found;
    {
        py::gil_scoped_release unlocked;
        found = lexoma::sentences(bytes);
    }
    py::list texts(found.size());
    for (size_t i = 0; i < found.size(); ++i) {
        std::string_view part = bytes.substr(found[i].begin, found[i].end - found[i].begin);
        if (asStr) {
            // A str's bytes are valid UTF-8, and a sentence starts and ends
            // on a character's edge.
            texts[i] = py::str(part.data(), part.size());
        } else {
            texts[i] = py::bytes(part.data(), part.size());
        }
    }
    return texts;
}

const char* const SyllableCountDoc = R"(syllable_count(word)
--

The syllables of a word by the rules of
the standard formulas: a pronouncing dictionary, then the word's stem or its
halves, then spelling rules. Marks around the word do not change the count;
a token without a letter has none.)";

const char* const SentencesDoc = R"(sentences(text)
--

The sentences of a text, in order, as the
standard formulas count them: each sentence's text without the white space
around it. A str gives str, bytes give bytes.)";

} // namespace

void AddCountingFunctions(py::module_& module) {
    module.def("syllable_count", &SyllableCount, py::arg("word"), SyllableCountDoc);
    module.def("sentences", &Sentences, py::arg("text"), SentencesDoc);
}

} // namespace lexoma_python
