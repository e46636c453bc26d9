// The ratings of documents in markup: the document read whole, its prose
// rated as a text is, and every position reported put back into the source.
#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "engine/rating.h"
#include "lexoma/markup.h"

namespace lexoma {
inline namespace LEXOMA_API v1 {
namespace {
constexpr const std::array<Scale, 3>& AllScales = all_scales;

// The bytes count only while error is 0: a read that fails midway leaves what came before it, so
// callers test error first.
struct WholeFile {
    std::string bytes;
    int error = 0; // the errno of a failure to open or read it
    bool notRegular = false;
};

WholeFile ReadWholeFile(const std::string& path) {
    WholeFile file;
    uint64_t size = 0;
    engine::OpenFailure failure;
    int fd = engine::OpenRegularFile(path, failure, size);
    if (fd < 0) {
        file.error = failure.error;
        file.notRegular = failure.notRegular;
        return file;
    }
    // The size only sets the first allocation; the loop reads on to the end, so a file that has
    // grown since it was opened is still read whole.
    file.bytes.reserve(size);
    char chunk[65536];
    for (;;) {
        ssize_t got = read(fd, chunk, sizeof chunk);
        // A read interrupted by a signal is no failure and is tried again.
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            // errno is saved ahead of close, which may change it.
            file.error = got < 0 ? errno : 0;
            break;
        }
        file.bytes.append(chunk, static_cast<size_t>(got));
    }
    close(fd);
    return file;
}

// RateReading gets counts that carry nothing but the error, so the rating is filled in as for
// other failed readings; the message and reason, which need the path and the kind of file, are set
// afterwards.
Rating FailedRating(Scale scale, const WholeFile& file, const std::string& path) {
    engine::SampleCounts failed;
    failed.error = file.error;
    Rating rating = engine::RateReading(scale, failed);
    rating.message = engine::FileErrorMessage(file.error, path);
    rating.reason = engine::FailureReason(file.error, file.notRegular);
    return rating;
}

Formulas FailedFormulas(int error, const std::string& path) {
    Formulas formulas;
    formulas.outcome = Outcome::Error;
    formulas.error_code = error;
    formulas.message = engine::FileErrorMessage(error, path);
    return formulas;
}

// What a file that cannot be read gives: one sample in error, as a text file
// that cannot be opened does.
DocumentRating FailedDocument(const WholeFile& file, const std::string& path) {
    DocumentRating document;
    Sample sample;
    // Ratings and scores are indexed by the scale's own value, so the order of AllScales does not
    // decide where each one lands.
    for (Scale scale : AllScales) {
        sample.ratings[static_cast<size_t>(scale)] = FailedRating(scale, file, path);
        document.scores[static_cast<size_t>(scale)].scale = scale;
    }
    document.samples.push_back(std::move(sample));
    document.formulas = FailedFormulas(file.error, path);
    return document;
}

// Must run once for each position: a second run would take a source position for one in the prose.
void MoveToSource(Position& at, const Prose& prose) {
    at = prose.source_position(at);
}

// A list of positions left out here would be reported in the lines and columns of the prose.
void MoveToSource(DocumentRating& document, const Prose& prose) {
    for (Sample& sample : document.samples) {
        MoveToSource(sample.start, prose);
        Evidence& evidence = sample.evidence;
        for (SentenceEvidence& sentence : evidence.sentences) {
            MoveToSource(sentence.start, prose);
        }
        for (ListedWord& word : evidence.personal_words) {
            MoveToSource(word.at, prose);
        }
        for (ListedWord& word : evidence.negative_words) {
            MoveToSource(word.at, prose);
        }
        for (LongWord& word : evidence.long_words) {
            MoveToSource(word.at, prose);
        }
    }
}

// The rating's positions refer to prose.text(), so the Prose that was rated has to be the one that
// translates them.
DocumentRating RateProse(std::string_view document, Markup markup, const SampleOptions& options) {
    Prose prose = read_prose(document, markup);
    DocumentRating rating = rate_samples(prose.text(), options);
    MoveToSource(rating, prose);
    return rating;
}
} // namespace

// There is no path to judge by, so Auto becomes Text. The temporary Prose lives until the inner
// rate has returned, which keeps its text in place for that call.
Rating rate(std::string_view text, Scale scale, Markup markup) {
    markup = resolve_markup(markup, {});
    return markup == Markup::Text ? rate(text, scale)
                                  : rate(read_prose(text, markup).text(), scale);
}

std::array<Rating, 3> rate_all(std::string_view text, Markup markup) {
    markup = resolve_markup(markup, {});
    return markup == Markup::Text ? rate_all(text) : rate_all(read_prose(text, markup).text());
}

// The markup is resolved before the file is opened, since Text goes to the overload that reads it
// as a stream. Under Auto, "a.md" becomes Markdown and is read whole.
Rating rate_file(const std::string& path, Scale scale, Markup markup) {
    markup = resolve_markup(markup, path);
    if (markup == Markup::Text) {
        return rate_file(path, scale);
    }
    WholeFile file = ReadWholeFile(path);
    if (file.error != 0) {
        return FailedRating(scale, file, path);
    }
    return rate(file.bytes, scale, markup);
}

std::array<Rating, 3> rate_file_all(const std::string& path, Markup markup) {
    markup = resolve_markup(markup, path);
    if (markup == Markup::Text) {
        return rate_file_all(path);
    }
    WholeFile file = ReadWholeFile(path);
    if (file.error != 0) {
        // This order has to agree with all_scales, which orders the ratings of a file that could
        // be read.
        return {FailedRating(Scale::ReadingEase, file, path),
                FailedRating(Scale::HumanInterest, file, path),
                FailedRating(Scale::Negativity, file, path)};
    }
    return rate_all(file.bytes, markup);
}

DocumentRating rate_samples(std::string_view text, Markup markup, const SampleOptions& options) {
    markup = resolve_markup(markup, {});
    return markup == Markup::Text ? rate_samples(text, options) : RateProse(text, markup, options);
}

// A file that cannot be read still gives one sample, so a caller that looks at the first sample
// finds the error there.
DocumentRating rate_file_samples(const std::string& path, Markup markup,
                                 const SampleOptions& options) {
    markup = resolve_markup(markup, path);
    if (markup == Markup::Text) {
        return rate_file_samples(path, options);
    }
    WholeFile file = ReadWholeFile(path);
    if (file.error != 0) {
        return FailedDocument(file, path);
    }
    return RateProse(file.bytes, markup, options);
}

// Needs at least one sample, as front() of an empty list is undefined. The positions are already
// those of the source, because rate_samples has moved them.
Evidence explain(std::string_view text, Markup markup) {
    DocumentRating document = rate_samples(text, markup, {Sampling::First, true, false});
    return std::move(document.samples.front().evidence);
}

// Only the prose is measured, and no position is put back into the source here.
Formulas formulas(std::string_view text, Markup markup) {
    markup = resolve_markup(markup, {});
    return markup == Markup::Text ? formulas(text) : formulas(read_prose(text, markup).text());
}

// A failure to read comes back as formulas with the outcome Error, not as an exception.
Formulas formulas_file(const std::string& path, Markup markup) {
    markup = resolve_markup(markup, path);
    if (markup == Markup::Text) {
        return formulas_file(path);
    }
    WholeFile file = ReadWholeFile(path);
    if (file.error != 0) {
        return FailedFormulas(file.error, path);
    }
    return formulas(read_prose(file.bytes, markup).text());
}

} // namespace v1
} // namespace lexoma
