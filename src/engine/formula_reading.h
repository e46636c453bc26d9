// The formulas' reading of a whole text: raw bytes in stretches, decoded as
// the engine decodes them, split into sentences a paragraph at a time and
// counted word by word. It can ride along the chart reader's reading of a
// file (as its ByteTap) and then read the rest, so that each byte is read
// once.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/formulas.h"
#include "engine/sentence_stream.h"
#include "engine/stop_check.h"
#include "engine/text_stream.h"
#include "engine/utf8_ascii_decoder.h"
#include "lexoma/lexoma.h"

namespace lexoma::engine {

class FormulaReading : public ByteTap {
  public:
    FormulaReading() : sentences_(counter_), decoder_(PutInto{&sentences_}) {}
    FormulaReading(const FormulaReading&) = delete;
    FormulaReading& operator=(const FormulaReading&) = delete;

    void Bytes(const unsigned char* bytes, size_t length) override { decoder_.Feed(bytes, length); }
    // A Ctrl-Z ended the text: no more bytes are wanted.
    bool Ended() const { return decoder_.Ended(); }
    // The counts, once the text has ended.
    FormulaCounts Finish();

  private:
    struct PutInto {
        SentenceStream* sentences;
        void operator()(char ch, uint64_t, uint64_t) const { sentences->Put(ch); }
        void Run(const char* bytes, size_t length, uint64_t) const {
            sentences->PutRun(bytes, length);
        }
    };
    FormulaCounter counter_;
    SentenceStream sentences_;
    Utf8AsciiDecoder<PutInto> decoder_;
};

// Reads the descriptor from where it stands to its end or the reading's
// Ctrl-Z, into the reading, asking stop before each read. 0, or the errno of
// a failed read.
int ReadRest(int fd, FormulaReading& reading, StopCheck stop);

} // namespace lexoma::engine
