/*
 * Checks Python arguments by hand and turns them into engine values, so that a bad one raises
 * TypeError or ValueError with a message that names it. ScalesOf passes each name through ScaleOf,
 * and RaiseFileError throws what FileError builds. TextBytes hands out a view into the caller's
 * object, whereas PathBytes returns its own copy. All of it works on Python objects, so the caller
 * must hold the GIL.
 */
#include "arguments.h"

#include <algorithm>
#include <cerrno>

namespace lexoma_python {

lexoma::Scale ScaleOf(const py::handle& name) {
    if (!py::isinstance<py::str>(name)) {
        throw py::type_error("a scale is named by a str, not " +
                             py::str(py::type::of(name).attr("__name__")).cast<std::string>());
    }
    std::string text = name.cast<std::string>();
    // Left unset here; it is read only after scale_from_name has returned true.
    lexoma::Scale scale;
    if (!lexoma::scale_from_name(text, scale)) {
        throw py::value_error("unknown scale '" + text +
                              "' (choose reading-ease, human-interest or negativity)");
    }
    return scale;
}

std::vector<lexoma::Scale> ScalesOf(const py::handle& scales) {
    if (scales.is_none()) {
        return {lexoma::Scale::ReadingEase, lexoma::Scale::HumanInterest,
                lexoma::Scale::Negativity};
    }
    // A str is itself iterable, so this test must come before the loop, which would otherwise take
    // "negativity" letter by letter and reject "n".
    if (py::isinstance<py::str>(scales)) {
        return {ScaleOf(scales)};
    }
    std::vector<lexoma::Scale> chosen;
    for (py::handle name : py::iter(scales)) {
        lexoma::Scale scale = ScaleOf(name);
        // A linear search keeps the order of first mention: negativity, reading-ease, negativity
        // gives Negativity, ReadingEase.
        if (std::find(chosen.begin(), chosen.end(), scale) == chosen.end()) {
            chosen.push_back(scale);
        }
    }
    // Tested after the loop because an iterable need not know its length. An empty list is an
    // error and does not mean all three, as None does.
    if (chosen.empty()) {
        throw py::value_error("no scale given (None rates on all three)");
    }
    return chosen;
}

lexoma::Markup MarkupOf(const py::handle& name) {
    if (!py::isinstance<py::str>(name)) {
        throw py::type_error("a markup is named by a str, not " +
                             py::str(py::type::of(name).attr("__name__")).cast<std::string>());
    }
    std::string text = name.cast<std::string>();
    lexoma::Markup markup;
    if (!lexoma::markup_from_name(text, markup)) {
        throw py::value_error("unknown markup '" + text +
                              "' (choose text, markdown, html or auto)");
    }
    return markup;
}

std::string_view TextBytes(const py::handle& text) {
    if (PyUnicode_Check(text.ptr())) {
        Py_ssize_t size = 0;
        // The UTF-8 form is kept inside the str, so the view stays valid.
        const char* utf8 = PyUnicode_AsUTF8AndSize(text.ptr(), &size);
        // A str with a lone surrogate has no UTF-8 form. Python has then already set the
        // exception, and error_already_set carries it on.
        if (utf8 == nullptr) {
            throw py::error_already_set();
        }
        return {utf8, static_cast<size_t>(size)};
    }
    if (PyBytes_Check(text.ptr())) {
        return {PyBytes_AS_STRING(text.ptr()), static_cast<size_t>(PyBytes_GET_SIZE(text.ptr()))};
    }
    throw py::type_error("a text is a str or bytes, not " +
                         py::str(py::type::of(text).attr("__name__")).cast<std::string>());
}

std::string PathBytes(const py::handle& path) {
    PyObject* encoded = nullptr;
    // Takes str, bytes and os.PathLike; a str is encoded as os.fsencode does.
    if (PyUnicode_FSConverter(path.ptr(), &encoded) == 0) {
        throw py::error_already_set();
    }
    // The converter returns a new reference. Stealing it lets bytes release it on leaving the
    // function, after the return value has been copied out.
    py::bytes bytes = py::reinterpret_steal<py::bytes>(encoded);
    return std::string(PyBytes_AS_STRING(encoded), static_cast<size_t>(PyBytes_GET_SIZE(encoded)));
}

py::iterator PathsIn(const py::handle& paths) {
    // These three are iterable, so py::iter would accept them and yield characters or integers.
    if (PyUnicode_Check(paths.ptr()) || PyBytes_Check(paths.ptr()) ||
        PyByteArray_Check(paths.ptr())) {
        throw py::type_error("paths is a list of paths, not one " +
                             py::str(py::type::of(paths).attr("__name__")).cast<std::string>() +
                             " (rate_file rates one file)");
    }
    return py::iter(paths);
}

py::object FileError(const FileProblem& problem, const py::handle& path) {
    // OSError picks its subclass (FileNotFoundError, IsADirectoryError, ...)
    // from the errno, as open() would.
    int code = problem.error_code != 0 ? problem.error_code : EIO;
    // Called with errno, message and file name, OSError itself returns the matching subclass:
    // ENOENT gives a FileNotFoundError whose filename is path.
    return py::reinterpret_borrow<py::object>(PyExc_OSError)(code, problem.reason, path);
}

void RaiseFileError(const FileProblem& problem, const py::handle& path) {
    py::object error = FileError(problem, path);
    // The error's own type is set, not plain OSError, so that an except clause for the subclass
    // matches. This must precede the throw, since error_already_set takes over the exception that
    // is pending.
    PyErr_SetObject(reinterpret_cast<PyObject*>(Py_TYPE(error.ptr())), error.ptr());
    throw py::error_already_set();
}

} // namespace lexoma_python
