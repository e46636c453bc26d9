// A fixture for the reader and the counters: the scripted screen, fresh
// records and a temporary directory for the sample file.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/reader.h"
#include "app/state.h"
#include "report/records.h"
#include "screen/file_errors.h"
#include "support/repeat.h"
#include "support/screen_test.h"
#include "support/temp_files.h"

class ReadingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        StartScripted();
        PendingIoResult = 0;
        LastIoCode = 0;
        FreshRecords();
    }

    void TearDown() override { CloseTextFile(ProgramState.SampleFile); }

    // The state an evaluation starts from, including the fields that
    // ResetEvaluation leaves to the reader.
    static void FreshRecords() {
        ResetEvaluation();
        EvaluationCounts.StopReading = false;
        EvaluationCounts.NotEnglish = false;
        EvaluationCounts.LongChunk = false;
        EvaluationCounts.TailWords = 0;
        CurrentChunk.clear();
        ProgramState.LastKey = 0;
    }

    void Open(const std::string& bytes) { OpenSampleBytes(dir, bytes); }

    // The chunks ReadChunk delivers from bytes, one call after another, until
    // a call stops the reading (that call's chunk is left out).
    std::vector<std::string> Chunks(const std::string& bytes, size_t limit = 64) {
        Open(bytes);
        std::vector<std::string> chunks;
        while (chunks.size() < limit) {
            ReadChunk();
            if (EvaluationCounts.StopReading) {
                break;
            }
            chunks.push_back(CurrentChunk);
        }
        return chunks;
    }

    size_t Consumed() const { return BytesConsumed(ProgramState.SampleFile); }

    TempDir dir;
};

// Whether a row of a recorded frame holds text.
inline bool FrameShows(const std::vector<Cell>& frame, const std::string& text) {
    for (int row = 1; row <= 25; ++row) {
        if (FrameText(frame, row, 1, 80).find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}
