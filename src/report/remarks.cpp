/*
 * Composes the remarks from the evaluation records in two steps: the engine turns the figures of
 * one scale into pieces of text, and the pieces are then joined and wrapped into lines. Both steps
 * work on EvaluationResult, whose arrays count from 1 while the engine's count from 0.
 */
#include "report/remarks.h"

#include <span>

#include "engine/remarks.h"

namespace {
// A kind that is neither human interest nor negativity is treated as reading ease, matching the
// last branch of ComposeRemarks.
lexoma::Scale ScaleOf(EvaluationKind kind) {
    return kind == HumanInterestKind ? lexoma::Scale::HumanInterest
           : kind == NegativityKind  ? lexoma::Scale::Negativity
                                     : lexoma::Scale::ReadingEase;
}
} // namespace

int WrapRemarks(int pieceCount, int width) {
    EvaluationResultRecord& result = EvaluationResult;
    // A larger count would let the span run past entry 7, the last of RemarkPieces.
    if (pieceCount > RemarkPieceCount) {
        pieceCount = RemarkPieceCount;
    }
    lexoma::engine::RemarkLines lines;
    // Skips the unused entry 0; a negative count gives an empty span instead of a huge size.
    std::span<const std::string> pieces(result.RemarkPieces + 1,
                                        static_cast<size_t>(pieceCount > 0 ? pieceCount : 0));
    int count = lexoma::engine::WrapPieces(pieces, width, lines);
    for (int i = 0; i < count; ++i) {
        result.RemarkLines[i + 1] = std::move(lines[static_cast<size_t>(i)]);
    }
    return count;
}

void ComposeRemarks(EvaluationKind kind) {
    const EvaluationCountsRecord& counts = EvaluationCounts;
    EvaluationResultRecord& result = EvaluationResult;
    lexoma::engine::RemarkFigures figures;
    figures.sentences = counts.SentenceTotal;
    // Needs ComputeMeasures to have run if the remarks are to quote the adjusted syllables.
    figures.syllables = counts.SyllableTotal;
    figures.wordsPerSentence = result.WordsPerSentence;
    if (kind == HumanInterestKind) {
        figures.listedWords = counts.PersonalWordTotal;
        figures.listedSentences = counts.PersonalSentenceTotal;
        figures.score = result.HumanInterestScore;
        figures.category = result.HumanInterestCategory;
        figures.label = result.HumanInterestLevel;
    } else if (kind == NegativityKind) {
        figures.listedWords = counts.NegativeWordTotal;
        figures.listedSentences = counts.NegativeSentenceTotal;
        figures.score = result.PositivityScore;
        figures.category = result.NegativityCategory;
        figures.label = result.PositivityLabel;
    } else {
        // Reading ease has no word list, so the listed figures keep their initial values.
        figures.score = result.ReadingEaseScore;
        figures.category = result.ReadingEaseCategory;
        figures.label = result.ReadingEaseLevel;
    }
    lexoma::engine::RemarkPieces pieces;
    lexoma::engine::ComposePieces(ScaleOf(kind), figures, pieces);
    for (int i = 0; i < RemarkPieceCount; ++i) {
        result.RemarkPieces[i + 1] = std::move(pieces[static_cast<size_t>(i)]);
    }
    // Comes last because WrapRemarks reads the pieces from the record, and it only returns the
    // count, which is stored here.
    result.RemarkLineCount = WrapRemarks(RemarkPieceCount, RemarkWidth);
}
