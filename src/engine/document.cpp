// A document as a series of samples, the evidence behind each sample and the
// standard formulas, all from one reading of the text.
#include <unistd.h>

#include "engine/charts.h"
#include "engine/formula_reading.h"
#include "engine/formulas.h"
#include "engine/rating.h"
#include "engine/sample_reader.h"
#include "engine/text_stream.h"
#include "lexoma/lexoma.h"

namespace lexoma::engine {
namespace {
// Message of a text whose formulas have no sentence to divide by; FormulasOf pairs it with
// TooFewWords.
const char* const NoSentenceMessage = "No sentence to measure.";

constexpr const std::array<Scale, 3>& AllScales = all_scales;

// What a reading of the document is for.
struct DocumentAsked {
    // With First, ReadDocument leaves its loop after one sample; with All it goes on to the end of
    // the text.
    Sampling sampling = Sampling::All;
    bool evidence = false;
    bool formulas = false;
    // When false, ReadDocument reads nothing: the samples stay empty, and in ReadFile the
    // formulas' own reading then starts at the first byte of the file.
    bool ratings = true; // false: the formulas alone
};

// Turns the trace of one sample into the evidence handed to callers. The order of the trace is
// kept, since a listed word refers to its sentence by number.
Evidence EvidenceOf(const SampleTrace& trace, const SampleCounts& counts) {
    Evidence evidence;
    evidence.raw_syllable_total = counts.syllableTotal;
    evidence.sentences.reserve(trace.chunks.size());
    for (const ChunkTrace& chunk : trace.chunks) {
        SentenceEvidence sentence;
        sentence.start = chunk.start;
        sentence.words = chunk.words;
        sentence.syllables = chunk.syllables;
        // A sentence has an estimated tail only when its chunk was long and words were left over.
        // In every other case tail_words is 0, even if the trace holds a number there.
        sentence.tail_estimated = chunk.longChunk && chunk.tailWords > 0;
        sentence.tail_words = sentence.tail_estimated ? chunk.tailWords : 0;
        sentence.personal = chunk.personal;
        sentence.negative = chunk.negative;
        evidence.sentences.push_back(sentence);
    }
    auto words = [](const std::vector<ListedTrace>& found) {
        std::vector<ListedWord> listed;
        listed.reserve(found.size());
        for (const ListedTrace& word : found) {
            // The trace counts chunks from 0 and the evidence numbers sentences from 1, so a word
            // in chunk 0 is listed under sentence 1. The long words below follow the same rule.
            listed.push_back({word.word, word.at, word.chunk + 1, word.matches});
        }
        return listed;
    };
    evidence.personal_words = words(trace.personalWords);
    evidence.negative_words = words(trace.negativeWords);
    evidence.long_words.reserve(trace.longWords.size());
    for (const LongTrace& word : trace.longWords) {
        evidence.long_words.push_back({word.word, word.at, word.chunk + 1, word.syllables});
    }
    return evidence;
}

// Rates one reading on every scale. A null trace means that no evidence was asked for, or that
// there was no reading at all, as when ReadFile cannot open its file.
Sample SampleOf(int number, Position start, const SampleCounts& counts, const SampleTrace* trace) {
    Sample sample;
    sample.number = number;
    sample.start = start;
    for (Scale scale : AllScales) {
        // The numeric value of a scale is its slot in the array. ScoreOver and ReadDocument index
        // by the same value, so the three must stay in step.
        sample.ratings[static_cast<size_t>(scale)] = RateReading(scale, counts);
    }
    // Evidence goes only with a reported rating, judged by the one in slot 0. A refused or failed
    // sample keeps its evidence empty.
    if (trace != nullptr && sample.ratings[0].outcome == Outcome::Report) {
        sample.evidence = EvidenceOf(*trace, counts);
    }
    return sample;
}

// Sums up one scale over the samples. Reported ratings enter the mean and the range, refused ones
// are only counted, and failed ones are left out of both. With no reported rating the score,
// category and label keep their defaults.
DocumentScore ScoreOver(Scale scale, const std::vector<Sample>& samples) {
    DocumentScore score;
    score.scale = scale;
    long long sum = 0;
    for (const Sample& sample : samples) {
        const Rating& rating = sample.ratings[static_cast<size_t>(scale)];
        if (rating.outcome == Outcome::Error) {
            continue;
        }
        if (rating.outcome != Outcome::Report) {
            ++score.refused;
            continue;
        }
        // The test for zero samples lets the first reported rating set both bounds, whatever
        // values they start with. It works only because the count goes up after both comparisons.
        if (score.samples == 0 || rating.score < score.lowest) {
            score.lowest = rating.score;
        }
        if (score.samples == 0 || rating.score > score.highest) {
            score.highest = rating.score;
        }
        ++score.samples;
        sum += rating.score;
    }
    if (score.samples > 0) {
        // The mean with a half rounded up, in whole numbers.
        score.score = static_cast<int>((2 * sum + score.samples) / (2 * score.samples));
        // Category and label come from the rounded mean, not from the samples' own categories.
        // Scores 7 and 8 give (30 + 2) / 4 = 8, while 7, 7 and 8 give (44 + 3) / 6 = 7.
        score.category = std::string(CategoryOf(scale, score.score));
        score.label = std::string(LevelOf(scale, score.score));
    }
    return score;
}

// Wraps finished counts with an outcome. A read error comes first, so a partly read file gets no
// values, though its counts are kept. The check for sentences guards the divisions in
// ComputeFormulas; on success the outcome keeps its default.
Formulas FormulasOf(const FormulaCounts& counts, int error) {
    Formulas formulas;
    formulas.counts = counts;
    if (error != 0) {
        formulas.outcome = Outcome::Error;
        formulas.error_code = error;
    } else if (formulas.counts.sentences > 0) {
        ComputeFormulas(formulas.counts, formulas.values);
    } else {
        formulas.outcome = Outcome::TooFewWords;
        formulas.message = NoSentenceMessage;
    }
    return formulas;
}

// Sample after sample from where the text stands until it ends, or the first
// alone.
DocumentRating ReadDocument(TextStream& text, const DocumentAsked& asked) {
    DocumentRating document;
    ReadOptions options;
    for (int number = 1; asked.ratings; ++number) {
        SampleTrace trace;
        // The trace lives for one turn of the loop, so the pointer is set anew each time and never
        // outlasts its sample.
        options.trace = asked.evidence ? &trace : nullptr;
        // Taken before ReadSample moves the text on, since this is where the sample starts.
        Position start = text.Here();
        SampleCounts counts = ReadSample(text, options);
        // What follows the last sentence (a line end, say) is no sample.
        bool wordless = counts.wordTotal == 0 && counts.rawWordTotal == 0 && counts.error == 0;
        // The first sample is kept even without words, so an empty text still carries a rating
        // that tells its outcome, and explain can rely on there being a sample.
        if (number == 1 || !wordless) {
            document.samples.push_back(SampleOf(number, start, counts, options.trace));
        }
        bool more = asked.sampling == Sampling::All;
        // A failed read, a Ctrl-Z pair, a stop or the end of the text each close the series.
        // Without these checks a reading of all samples would have nothing to end its loop.
        if (!more || counts.error != 0 || counts.ctrlZPair || counts.stopped || text.AtEnd()) {
            break;
        }
    }
    for (Scale scale : AllScales) {
        document.scores[static_cast<size_t>(scale)] = ScoreOver(scale, document.samples);
    }
    return document;
}

// The text's ratings, and its formulas from the whole text: the formulas
// count every sentence to the end, whatever the chart reader refused or was
// not asked to read.
DocumentRating RateText(std::string_view bytes, const DocumentAsked& asked) {
    TextStream text(bytes);
    DocumentRating document = ReadDocument(text, asked);
    if (asked.formulas) {
        // A second pass from the first byte, independent of where the chart reader stopped. Bytes
        // in memory cannot fail to read, hence the error of 0.
        FormulaReading reading;
        reading.Bytes(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        document.formulas = FormulasOf(reading.Finish(), 0);
    }
    return document;
}

// The ratings and formulas of a file whose reading failed carry the message
// that names it, and the ratings the reason as well.
void NameTheFailure(DocumentRating& document, const std::string& path, bool notRegular) {
    for (Sample& sample : document.samples) {
        for (Rating& rating : sample.ratings) {
            if (rating.outcome == Outcome::Error) {
                rating.message = FileErrorMessage(rating.error_code, path);
                rating.reason = FailureReason(rating.error_code, notRegular);
            }
        }
    }
    Formulas& formulas = document.formulas;
    if (formulas.outcome == Outcome::Error) {
        formulas.message = FileErrorMessage(formulas.error_code, path);
    }
}

// Opens the file once and serves both readers from the same descriptor. A failure is returned
// inside the result, as error outcomes with codes, and NameTheFailure adds the wording at the end.
DocumentRating ReadFile(const std::string& path, const DocumentAsked& asked) {
    OpenFailure failure;
    uint64_t size = 0;
    int fd = OpenRegularFile(path, failure, size);
    int err = failure.error;
    DocumentRating document;
    if (fd < 0) {
        if (asked.ratings) {
            // A file that would not open still yields one sample, carrying only the error, so
            // callers find the failure where they look for ratings.
            SampleCounts failed;
            failed.error = err;
            document.samples.push_back(SampleOf(1, Position{}, failed, nullptr));
        }
        document.formulas.outcome = Outcome::Error;
        document.formulas.error_code = err;
    } else {
        // The formulas take the bytes as the chart reader reads them, then
        // read on to the end themselves.
        FormulaReading reading;
        TextStream text(fd, nullptr);
        text.ExpectSize(size);
        if (asked.formulas) {
            // The tap must be set before ReadDocument, or the formulas would miss the bytes it
            // reads. The reading is declared ahead of the text, so it outlives the stream that
            // points to it.
            text.Tap(&reading);
        }
        document = ReadDocument(text, asked);
        if (asked.formulas) {
            int error = text.Error();
            // ReadRest goes on from where the chart reader left the descriptor, so no byte is
            // counted twice. After a failed read it is skipped and the first error stands. Finish
            // comes last, once all bytes are in, and the descriptor stays open until then.
            if (error == 0) {
                error = ReadRest(fd, reading);
            }
            document.formulas = FormulasOf(reading.Finish(), error);
        }
        close(fd);
    }
    NameTheFailure(document, path, failure.notRegular);
    return document;
}

// Leaves ratings at true, so the public sample calls always rate at least one sample.
DocumentAsked AskedBy(const SampleOptions& options) {
    DocumentAsked asked;
    asked.sampling = options.sampling;
    asked.evidence = options.evidence;
    asked.formulas = options.formulas;
    return asked;
}

// Sampling and evidence keep their defaults here, as they matter only inside the loop that ratings
// = false skips.
DocumentAsked FormulasAlone() {
    DocumentAsked asked;
    asked.formulas = true;
    asked.ratings = false;
    return asked;
}
} // namespace
} // namespace lexoma::engine

namespace lexoma {

DocumentRating rate_samples(std::string_view text, const SampleOptions& options) {
    return engine::RateText(text, engine::AskedBy(options));
}

DocumentRating rate_file_samples(const std::string& path, const SampleOptions& options) {
    return engine::ReadFile(path, engine::AskedBy(options));
}

// Evidence of the first sample alone. It is empty when that sample was refused; taking the front
// is sound because ReadDocument keeps its first sample.
Evidence explain(std::string_view text) {
    DocumentRating document = rate_samples(text, {Sampling::First, true, false});
    return std::move(document.samples.front().evidence);
}

Formulas formulas(std::string_view text) {
    return engine::RateText(text, engine::FormulasAlone()).formulas;
}

// A file that cannot be read comes back with an Error outcome, its code and a message naming the
// path.
Formulas formulas_file(const std::string& path) {
    return engine::ReadFile(path, engine::FormulasAlone()).formulas;
}

} // namespace lexoma
