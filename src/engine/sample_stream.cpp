// A document read as a stream of samples: each rated and handed over before
// the next is read, with the document's figures kept as running totals, so
// that memory stays that of one sample however long the document is.
#include <optional>
#include <unistd.h>

#include "engine/charts.h"
#include "engine/formula_reading.h"
#include "engine/formulas.h"
#include "engine/rating.h"
#include "engine/sample_reader.h"
#include "engine/sample_stream.h"
#include "engine/text_stream.h"
#include "lexoma/lexoma.h"

namespace lexoma::engine {
namespace {
const char* const NoSentenceMessage = "No sentence to measure.";

constexpr const std::array<Scale, 3>& AllScales = all_scales;

Evidence EvidenceOf(const SampleTrace& trace, const SampleCounts& counts) {
    Evidence evidence;
    evidence.raw_syllable_total = counts.syllableTotal;
    evidence.sentences.reserve(trace.chunks.size());
    for (const ChunkTrace& chunk : trace.chunks) {
        SentenceEvidence sentence;
        sentence.start = chunk.start;
        sentence.words = chunk.words;
        sentence.syllables = chunk.syllables;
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

Sample SampleOf(int number, Position start, const SampleCounts& counts, const SampleTrace* trace) {
    Sample sample;
    sample.number = number;
    sample.start = start;
    for (Scale scale : AllScales) {
        sample.ratings[static_cast<size_t>(scale)] = RateReading(scale, counts);
    }
    if (trace != nullptr && sample.ratings[0].outcome == Outcome::Report) {
        sample.evidence = EvidenceOf(*trace, counts);
    }
    return sample;
}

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
} // namespace

void ScoreTally::Add(const Rating& rating) {
    if (rating.outcome == Outcome::Error) {
        return;
    }
    if (rating.outcome != Outcome::Report) {
        ++refused_;
        return;
    }
    if (samples_ == 0 || rating.score < lowest_) {
        lowest_ = rating.score;
    }
    if (samples_ == 0 || rating.score > highest_) {
        highest_ = rating.score;
    }
    ++samples_;
    sum_ += rating.score;
}

DocumentScore ScoreTally::Score(Scale scale) const {
    DocumentScore score;
    score.scale = scale;
    score.samples = samples_;
    score.refused = refused_;
    if (samples_ > 0) {
        // The mean with a half rounded up, in whole numbers.
        score.score = static_cast<int>((2 * sum_ + samples_) / (2 * samples_));
        score.category = std::string(CategoryOf(scale, score.score));
        score.label = std::string(LevelOf(scale, score.score));
        score.lowest = lowest_;
        score.highest = highest_;
    }
    return score;
}

DocumentAsked AskedBy(const SampleOptions& options) {
    DocumentAsked asked;
    asked.sampling = options.sampling;
    asked.evidence = options.evidence;
    asked.formulas = options.formulas;
    return asked;
}

// The reading's own state: the text (or the open file) where it stands, the
// formulas' reading beside it and the running figures.
struct StreamReading {
    DocumentAsked asked;
    // The caller's stop question, kept for as long as the reading lasts;
    // none rather than an empty one, since a reading with a stop check also
    // asks it between the words of each chunk.
    std::function<bool()> stopQuestion;
    StopCheck Stop() const { return stopQuestion ? &stopQuestion : nullptr; }
    std::string_view bytes; // the text, when it is one in memory
    bool fromFile = false;
    std::string path;
    OpenFailure failure; // of a file that could not be opened
    int fd = -1;
    FormulaReading formulas;
    std::optional<TextStream> text;
    std::array<ScoreTally, 3> tallies;
    int number = 0;     // of the last sample read
    bool ended = false; // no sample is left
    std::optional<DocumentTotals> finished;

    ~StreamReading() {
        if (fd >= 0) {
            close(fd);
        }
    }

    bool OpenFailed() const { return fromFile && fd < 0; }

    // A file whose reading failed names itself in the message of its
    // ratings, and gives the reason as well.
    void NameTheFailure(Sample& sample) const {
        for (Rating& rating : sample.ratings) {
            if (rating.outcome == Outcome::Error) {
                rating.message = FileErrorMessage(rating.error_code, path);
                rating.reason = FailureReason(rating.error_code, failure.notRegular);
            }
        }
    }

    void HandOver(Sample&& sample, Sample& into) {
        if (fromFile) {
            NameTheFailure(sample);
        }
        for (Scale scale : AllScales) {
            tallies[static_cast<size_t>(scale)].Add(sample.ratings[static_cast<size_t>(scale)]);
        }
        into = std::move(sample);
    }

    // Sample after sample from where the text stands, until one is rated or
    // the text ends.
    bool ReadNext(Sample& into) {
        ReadOptions options;
        options.stop = Stop();
        while (!ended) {
            ++number;
            bool rated = number == 1 || asked.sampling == Sampling::All;
            SampleTrace trace;
            options.trace = rated && asked.evidence ? &trace : nullptr;
            Position start = text->Here();
            SampleCounts counts = ReadSample(*text, options);
            // What follows the last sentence (a line end, say) is no sample.
            bool wordless = counts.wordTotal == 0 && counts.rawWordTotal == 0 && counts.error == 0;
            bool more = asked.sampling == Sampling::All;
            ended =
                !more || counts.error != 0 || counts.ctrlZPair || counts.stopped || text->AtEnd();
            if (rated && (number == 1 || !wordless)) {
                HandOver(SampleOf(number, start, counts, options.trace), into);
                return true;
            }
        }
        return false;
    }

    bool Next(Sample& into) {
        if (ended || !asked.ratings) {
            ended = true;
            return false;
        }
        if (OpenFailed()) {
            ended = true;
            SampleCounts failed;
            failed.error = failure.error;
            HandOver(SampleOf(1, Position{}, failed, nullptr), into);
            return true;
        }
        return ReadNext(into);
    }

    // The formulas from the whole text: they count every sentence to the
    // end, whatever the chart reader refused or was not asked to read. Those
    // of a file took its bytes as the chart reader read them, and read on to
    // the end themselves.
    Formulas FormulasToTheEnd() {
        if (OpenFailed()) {
            Formulas failed;
            failed.outcome = Outcome::Error;
            failed.error_code = failure.error;
            failed.message = FileErrorMessage(failed.error_code, path);
            return failed;
        }
        if (!asked.formulas) {
            return {};
        }
        if (!fromFile) {
            formulas.Bytes(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
            return FormulasOf(formulas.Finish(), 0);
        }
        int error = text->Error();
        if (error == 0) {
            error = ReadRest(fd, formulas, Stop());
        }
        Formulas counted = FormulasOf(formulas.Finish(), error);
        if (counted.outcome == Outcome::Error) {
            counted.message = FileErrorMessage(counted.error_code, path);
        }
        return counted;
    }

    DocumentTotals Finish() {
        // The formulas have had their text: a second call gives the same.
        if (finished) {
            return *finished;
        }
        DocumentTotals& totals = finished.emplace();
        for (Scale scale : AllScales) {
            totals.scores[static_cast<size_t>(scale)] =
                tallies[static_cast<size_t>(scale)].Score(scale);
        }
        totals.stopped = !ended && asked.ratings;
        if (!totals.stopped) {
            totals.formulas = FormulasToTheEnd();
        }
        ended = true;
        if (fd >= 0) {
            close(fd);
            fd = -1;
        }
        return totals;
    }
};

std::unique_ptr<StreamReading> StreamOfText(std::string_view text, const DocumentAsked& asked,
                                            const std::function<bool()>& stop) {
    auto reading = std::make_unique<StreamReading>();
    reading->asked = asked;
    reading->stopQuestion = stop;
    reading->bytes = text;
    reading->text.emplace(text);
    return reading;
}

std::unique_ptr<StreamReading> StreamOfFile(const std::string& path, const DocumentAsked& asked,
                                            const std::function<bool()>& stop) {
    auto reading = std::make_unique<StreamReading>();
    reading->asked = asked;
    reading->stopQuestion = stop;
    reading->fromFile = true;
    reading->path = path;
    uint64_t size = 0;
    reading->fd = OpenRegularFile(path, reading->failure, size);
    if (reading->fd >= 0) {
        reading->text.emplace(reading->fd, reading->Stop());
        reading->text->ExpectSize(size);
        if (asked.formulas) {
            reading->text->Tap(&reading->formulas);
        }
    }
    return reading;
}

namespace {
DocumentAsked FormulasAlone() {
    DocumentAsked asked;
    asked.formulas = true;
    asked.ratings = false;
    return asked;
}
} // namespace

Formulas FormulasOfText(std::string_view text) {
    return StreamOfText(text, FormulasAlone(), nullptr)->Finish().formulas;
}

Formulas FormulasOfFile(const std::string& path) {
    return StreamOfFile(path, FormulasAlone(), nullptr)->Finish().formulas;
}

} // namespace lexoma::engine

namespace lexoma {
inline namespace LEXOMA_API v1 {

SampleStream::SampleStream(std::unique_ptr<engine::StreamReading> reading)
    : reading_(std::move(reading)) {}

SampleStream::SampleStream(std::string_view text, const SampleOptions& options)
    : SampleStream(engine::StreamOfText(text, engine::AskedBy(options), options.stop)) {}

SampleStream SampleStream::file(const std::string& path, const SampleOptions& options) {
    return SampleStream(engine::StreamOfFile(path, engine::AskedBy(options), options.stop));
}

SampleStream::SampleStream(SampleStream&& other) noexcept = default;
SampleStream& SampleStream::operator=(SampleStream&& other) noexcept = default;
SampleStream::~SampleStream() = default;

bool SampleStream::next(Sample& sample) {
    return reading_->Next(sample);
}

DocumentTotals SampleStream::finish() {
    return reading_->Finish();
}

} // namespace v1
} // namespace lexoma
