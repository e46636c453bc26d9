/*
 * Gives Python an iterator over a document's samples. The constructor checks and opens the file;
 * Next hands out waiting dicts and, when none are left, calls ReadOn, which rates one more sample
 * as JSON lines and parses them into dicts. After the last sample come the document's own lines,
 * then the iteration stops. The engine's reading runs with the interpreter's lock released, the
 * parsing with it held.
 */
#include "sample_iterator.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "arguments.h"
#include "documents.h"
#include "lexoma/lexoma.h"
#include "rating_dict.h"
#include "ratings.h"

namespace lexoma_python {
namespace {

// An open document and the dicts of its last sample not yet taken. The
// engine reads without the interpreter's lock; the stream is closed (its
// file too) at the end, at the first error, or by close().
class SampleReading {
  public:
    SampleReading(const py::object& path, const py::object& scales, bool explain, bool formulas)
        : path_(path), bytes_(PathBytes(path)),
          scales_(ScalesOf(scales)), asked_{lexoma::Sampling::All, explain, formulas} {
        std::optional<FileProblem> problem;
        {
            py::gil_scoped_release unlocked;
            problem = ProblemBeforeOpening(bytes_);
            if (!problem) {
                // Each step reads one sample, and Python's signal handlers run
                // between the steps: the stream needs no stop question.
                stream_.emplace(lexoma::SampleStream::file(bytes_, OptionsOf(asked_, nullptr)));
            }
        }
        if (problem) {
            // Raised only after the block above has taken the lock back, as setting a Python error
            // needs it.
            RaiseFileError(*problem, path_);
        }
    }

    SampleReading& Iterator() { return *this; }

    py::object Next() {
        // Loops so that a step that adds no dicts leads to another step, not to the front of an
        // empty queue.
        while (pending_.empty()) {
            if (!stream_) {
                throw py::stop_iteration();
            }
            ReadOn();
        }
        py::object next = std::move(pending_.front());
        pending_.pop_front();
        return next;
    }

    void Close() {
        stream_.reset();
        pending_.clear();
    }

  private:
    // The next sample's lines, or at the end the document's.
    void ReadOn() {
        // Another thread can call Next while the lock is released below. The flag is tested and
        // set with the lock held, so a plain bool is enough to turn the second reader away.
        if (busy_) {
            throw py::value_error("the samples are being read on another thread");
        }
        busy_ = true;
        std::string lines;
        std::optional<FileProblem> problem;
        bool more = false;
        {
            py::gil_scoped_release unlocked;
            lexoma::Sample sample;
            more = stream_->next(sample);
            // At the end there is no sample to check, so the error counts as 0 and the last branch
            // writes the totals.
            if (int error = more ? SampleError(sample) : 0; error != 0) {
                problem = FileProblem{error, ReasonOfEngineError(bytes_, error)};
            } else if (more) {
                AppendSampleJson(lines, sample, bytes_, scales_, asked_);
            } else {
                lexoma::DocumentTotals totals = stream_->finish();
                AppendDocumentEndJson(lines, totals.scores, totals.formulas, bytes_, scales_,
                                      asked_);
            }
        }
        busy_ = false;
        // Closed before the error is raised, so a call after a failure stops the iteration instead
        // of reading on.
        if (problem || !more) {
            stream_.reset();
        }
        if (problem) {
            RaiseFileError(*problem, path_);
        }
        // Each line must end in a newline, which the search relies on: for "a\nb\n" start goes 0,
        // 2, 4 and the loop ends.
        size_t start = 0;
        while (start < lines.size()) {
            size_t end = lines.find('\n', start);
            pending_.push_back(ParsedJson(lines.substr(start, end - start)));
            start = end + 1;
        }
    }

    // The caller's own object, kept for raising errors; the engine is given bytes_, which can be
    // read without the lock.
    py::object path_;
    std::string bytes_;
    std::vector<lexoma::Scale> scales_;
    DocumentAsked asked_;
    std::optional<lexoma::SampleStream> stream_;
    std::deque<py::object> pending_;
    bool busy_ = false;
};

const char* const SampleReadingDoc = R"(The dicts of samples_file() one sample at a
time; lexoma.iter_samples() is the way to use it.)";

} // namespace

void AddSampleIterator(py::module_& module) {
    py::class_<SampleReading>(module, "SampleReading", SampleReadingDoc)
        .def(py::init<const py::object&, const py::object&, bool, bool>(), py::arg("path"),
             py::arg("scales") = py::none(), py::arg("explain") = false,
             py::arg("formulas") = false)
        .def("__iter__", &SampleReading::Iterator, py::return_value_policy::reference_internal)
        .def("__next__", &SampleReading::Next)
        .def("close", &SampleReading::Close);
}

} // namespace lexoma_python
