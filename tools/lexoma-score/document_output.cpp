/*
 * Turns the ratings of one file into text or JSON lines, appended to the caller's string; writing
 * that string out is left to the caller. The whole-document functions loop over the samples and
 * then call the same end function a streamed document uses, so both ways give the same lines.
 * Which parts appear follows from what was asked: sample positions, evidence, document figures and
 * formulas each have their own condition. A scale's numeric value is the index into a sample's
 * ratings and into the document's scores, so both must be laid out in the order of the
 * enumeration.
 */
#include "document_output.h"

#include <cmath>
#include <cstdio>
#include <lexoma/json.h>

namespace {
using lexoma::DocumentRating;
using lexoma::Outcome;
using lexoma::Position;
using lexoma::Scale;

std::string Place(const std::string& name, const Position& at) {
    return name + ":" + std::to_string(at.line) + ":" + std::to_string(at.column) + ": ";
}

// Only a count of exactly 1 takes the singular, so nothing found reads "0 words".
std::string Plural(long long count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// A rating with any outcome but Report has no score to show, so its message stands in place of the
// score, category and remarks.
void AppendReport(std::string& out, const lexoma::Rating& rating) {
    if (rating.outcome != Outcome::Report) {
        out += rating.message;
        out += '\n';
        return;
    }
    out += "Score: " + std::to_string(rating.score) + "\n";
    out += rating.category + "..." + rating.label + "\n";
    for (const std::string& line : rating.remarks) {
        out += line;
        out += '\n';
    }
}

// The sentences with the flags of the scale's own list, each followed by the
// listed words found in it.
void AppendEvidence(std::string& out, const std::string& name, const lexoma::Evidence& evidence,
                    Scale scale, int adjustedSyllables) {
    // Stays null for the reading ease scale, which has no list of this kind; that switches off the
    // first inner loop below, and the long words are shown instead.
    const std::vector<lexoma::ListedWord>* words = nullptr;
    const char* kind = "";
    if (scale == Scale::HumanInterest) {
        words = &evidence.personal_words;
        kind = "personal";
    } else if (scale == Scale::Negativity) {
        words = &evidence.negative_words;
        kind = "negative";
    }
    // These two positions only move forward, so each list is walked once over all sentences. That
    // needs the words in ascending sentence order: an entry out of order would hold back every
    // word behind it.
    size_t next = 0;
    size_t nextLong = 0;
    for (size_t i = 0; i < evidence.sentences.size(); ++i) {
        const lexoma::SentenceEvidence& sentence = evidence.sentences[i];
        out += Place(name, sentence.start) + "sentence " + std::to_string(i + 1) + ": " +
               Plural(sentence.words, "word", "words") + ", " +
               Plural(sentence.syllables, "syllable", "syllables");
        if (sentence.tail_estimated) {
            out += " (those of the last " + Plural(sentence.tail_words, "word", "words") +
                   " estimated)";
        }
        // A sentence is marked only for the scale being explained: a personal sentence gets no
        // mark in the evidence for Negativity.
        bool flagged = (scale == Scale::HumanInterest && sentence.personal) ||
                       (scale == Scale::Negativity && sentence.negative);
        if (flagged) {
            out += std::string(", a ") + kind + " sentence";
        }
        out += '\n';
        // Sentence numbers in the evidence start at 1 while i starts at 0. With words of sentences
        // 1, 1 and 3, the first pass prints two words, the second none and the third the last one.
        while (words != nullptr && next < words->size() &&
               (*words)[next].sentence == static_cast<int>(i) + 1) {
            const lexoma::ListedWord& word = (*words)[next++];
            out += Place(name, word.at) + kind + " word \"" + word.word + "\"";
            // A word that counts once is the plain case and gets no note.
            if (word.matches > 1) {
                out += " (counts " + std::to_string(word.matches) + ")";
            }
            out += '\n';
        }
        // The same walk for long words, which are listed under reading ease only.
        while (scale == Scale::ReadingEase && nextLong < evidence.long_words.size() &&
               evidence.long_words[nextLong].sentence == static_cast<int>(i) + 1) {
            const lexoma::LongWord& word = evidence.long_words[nextLong++];
            out += Place(name, word.at) + "long word \"" + word.word + "\" (" +
                   Plural(word.syllables, "syllable", "syllables") + ")\n";
        }
    }
    // The raw total comes from the evidence, the adjusted one from the rating that used it. The
    // percentage and the limits are fixed words here, nothing is computed from them, so they must
    // be kept in step with the engine's rule.
    out += name + ": " + Plural(evidence.raw_syllable_total, "syllable", "syllables") +
           " in all; with 3 % added and held within 110 to 255, " +
           std::to_string(adjustedSyllables) + "\n";
}

// The counts are printed even when nothing was rated, so that the line still tells how many
// samples were refused.
void AppendDocumentScore(std::string& out, const std::string& name,
                         const lexoma::DocumentScore& score) {
    out += name + ": " + std::string(lexoma::scale_name(score.scale)) + " over " +
           Plural(score.samples, "sample", "samples");
    if (score.refused > 0) {
        out += " (" + std::to_string(score.refused) + " refused)";
    }
    // Without a rated sample there is no mean, lowest or highest to print, so the line ends here.
    if (score.samples == 0) {
        out += ": no sample rated\n";
        return;
    }
    out += ": mean " + std::to_string(score.score) + ", " + score.category + "..." + score.label +
           "; lowest " + std::to_string(score.lowest) + ", highest " +
           std::to_string(score.highest) + "\n";
}

// A value too long for the buffer is cut short by snprintf, not written past its end.
std::string Decimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// "45 s" or "3 min 05 s", the seconds rounded.
std::string ReadingTime(double seconds) {
    // Rounded before the form is chosen, so 59.6 seconds becomes 60 and prints as "1 min 00 s",
    // never as "60 s". In the longer form the seconds are padded: 185 gives "3 min 05 s".
    long long whole = std::llround(seconds);
    char text[48];
    if (whole < 60) {
        std::snprintf(text, sizeof text, "%lld s", whole);
    } else {
        std::snprintf(text, sizeof text, "%lld min %02lld s", whole / 60, whole % 60);
    }
    return text;
}

// An Error outcome adds nothing, while any other outcome without figures gives one line with its
// message.
void AppendFormulas(std::string& out, const std::string& name, const lexoma::Formulas& formulas) {
    if (formulas.outcome == Outcome::Error) {
        return;
    }
    if (formulas.outcome != Outcome::Report) {
        out += name + ": formulas: " + formulas.message + "\n";
        return;
    }
    const lexoma::FormulaValues& v = formulas.values;
    char grade[32];
    std::snprintf(grade, sizeof grade, "%.1f", v.consensus_grade);
    out += name + ": Grade " + grade + " (the median of six grade levels), reading time " +
           ReadingTime(v.reading_time_seconds) + "\n";
    const lexoma::FormulaCounts& c = formulas.counts;
    out += name + ": formulas over " + Plural(c.words, "word", "words") + ", " +
           Plural(c.sentences, "sentence", "sentences") + ", " +
           Plural(c.syllables, "syllable", "syllables") + ", " +
           Plural(c.letters, "letter", "letters") + ", " +
           Plural(c.polysyllables, "word", "words") + " of 3 or more syllables, " +
           Plural(c.complex_words, "complex word", "complex words") + "\n";
    // The order here is the order of the printed lines; a further formula needs only its title and
    // value added.
    const std::pair<const char*, double> lines[] = {
        {"Flesch reading ease", v.flesch_reading_ease},
        {"Flesch-Kincaid grade level", v.flesch_kincaid_grade},
        {"Gunning fog index", v.gunning_fog},
        {"SMOG grade", v.smog_grade},
        {"Coleman-Liau index", v.coleman_liau_index},
        {"Automated Readability Index", v.automated_readability_index},
        {"LIX", v.lix},
        {"Linsear Write", v.linsear_write},
    };
    for (const auto& [title, value] : lines) {
        out += name + ": " + title + " " + Decimal(value) + "\n";
    }
}

// The first rating stands for the whole sample: a failed reading is expected to show there,
// whichever scales were asked for.
bool Failed(const lexoma::Sample& sample) {
    return sample.ratings[0].outcome == Outcome::Error;
}
} // namespace

// Keeps the order of the ratings, which becomes the order of the reports for each sample.
std::vector<Scale> ScalesOf(const std::vector<lexoma::Rating>& ratings) {
    std::vector<Scale> scales;
    scales.reserve(ratings.size());
    for (const lexoma::Rating& rating : ratings) {
        scales.push_back(rating.scale);
    }
    return scales;
}

void AppendSampleText(std::string& out, const std::string& name, const lexoma::Sample& sample,
                      const std::vector<Scale>& scales, const DocumentAsked& asked) {
    if (Failed(sample)) {
        return;
    }
    // The position and sample number are shown only when several samples may be printed or
    // evidence with positions follows. Asking for formulas alone keeps the short heading.
    bool showSamples = asked.sampling == lexoma::Sampling::All || asked.explain;
    for (Scale scale : scales) {
        const lexoma::Rating& rating = sample.ratings[static_cast<size_t>(scale)];
        if (showSamples) {
            out += Place(name, sample.start) + "sample " + std::to_string(sample.number) + ":" +
                   rating.title + "\n";
        } else {
            out += name + rating.title + "\n";
        }
        AppendReport(out, rating);
        // Evidence explains a score, so a sample that got only a message is left without it. The
        // syllable total passed on is the one in this scale's own rating.
        if (asked.explain && rating.outcome == Outcome::Report) {
            AppendEvidence(out, name, sample.evidence, scale, rating.counts.syllable_total);
        }
        out += '\n';
    }
}

// Document figures are printed only when every sample was asked for; the formulas depend on their
// own option and can follow a single sample.
void AppendDocumentEndText(std::string& out, const std::string& name,
                           const std::array<lexoma::DocumentScore, 3>& scores,
                           const lexoma::Formulas& formulas, const std::vector<Scale>& scales,
                           const DocumentAsked& asked) {
    if (asked.sampling == lexoma::Sampling::All) {
        for (Scale scale : scales) {
            AppendDocumentScore(out, name, scores[static_cast<size_t>(scale)]);
        }
    }
    if (asked.formulas) {
        AppendFormulas(out, name, formulas);
    }
}

void AppendDocumentText(std::string& out, const std::string& name, const DocumentRating& document,
                        const std::vector<Scale>& scales, const DocumentAsked& asked) {
    for (const lexoma::Sample& sample : document.samples) {
        AppendSampleText(out, name, sample, scales, asked);
    }
    AppendDocumentEndText(out, name, document.scores, document.formulas, scales, asked);
}

// Unlike the text form, a failed sample is not dropped: each scale still gets an object, in the
// plain rating form without sample details.
void AppendSampleJson(std::string& out, const std::string& file, const lexoma::Sample& sample,
                      const std::vector<Scale>& scales, const DocumentAsked& asked) {
    bool showSamples = asked.sampling == lexoma::Sampling::All || asked.explain;
    for (Scale scale : scales) {
        // A file that could not be read is an error, wherever it failed.
        if (showSamples && !Failed(sample)) {
            lexoma::append_json(out, sample, scale, asked.explain, file);
        } else {
            lexoma::append_json(out, sample.ratings[static_cast<size_t>(scale)], file);
        }
        out += '\n';
    }
}

// Formulas that ended in an error are left out, as in the text form, but those refused for another
// reason still get their object.
void AppendDocumentEndJson(std::string& out, const std::string& file,
                           const std::array<lexoma::DocumentScore, 3>& scores,
                           const lexoma::Formulas& formulas, const std::vector<Scale>& scales,
                           const DocumentAsked& asked) {
    if (asked.sampling == lexoma::Sampling::All) {
        for (Scale scale : scales) {
            lexoma::append_json(out, scores[static_cast<size_t>(scale)], file);
            out += '\n';
        }
    }
    if (asked.formulas && formulas.outcome != Outcome::Error) {
        lexoma::append_json(out, formulas, file);
        out += '\n';
    }
}

void AppendDocumentJson(std::string& out, const std::string& file, const DocumentRating& document,
                        const std::vector<Scale>& scales, const DocumentAsked& asked) {
    for (const lexoma::Sample& sample : document.samples) {
        AppendSampleJson(out, file, sample, scales, asked);
    }
    AppendDocumentEndJson(out, file, document.scores, document.formulas, scales, asked);
}
