"""The native part of the Python module, built by the project's own CMake
build rather than a second list of sources and flags here: pip's module is
then the one `make install` installs. The rest is in pyproject.toml."""

import os
import pathlib
import re
import shutil
import subprocess
import sys

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

TOP = pathlib.Path(__file__).resolve().parent


def project_version():
    text = (TOP / "CMakeLists.txt").read_text(encoding="utf-8")
    return re.search(r"project\(lexoma VERSION ([0-9.]+)", text).group(1)


def cmake_options():
    import pybind11

    options = [
        "-G", "Ninja",
        "-DCMAKE_BUILD_TYPE=Release",
        "-DLEXOMA_TESTS=OFF",
        "-DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON",
        "-DLEXOMA_PYTHON=ON",
        f"-DPython3_EXECUTABLE={sys.executable}",
        f"-Dpybind11_DIR={pybind11.get_cmake_dir()}",
    ]
    return options + os.environ.get("LEXOMA_CMAKE_ARGS", "").split()


class CMakeExtension(Extension):
    def __init__(self, name, target):
        super().__init__(name, sources=[])
        self.target = target


class CMakeBuild(build_ext):
    def build_extension(self, ext):
        build = pathlib.Path(self.build_temp).resolve() / "cmake"
        subprocess.run(["cmake", "-S", str(TOP), "-B", str(build), *cmake_options()], check=True)
        jobs = os.environ.get("JOBS", str(os.cpu_count() or 2))
        subprocess.run(["cmake", "--build", str(build), "--target", ext.target, "-j", jobs], check=True)
        destination = pathlib.Path(self.get_ext_fullpath(ext.name))
        built = build / "python" / "lexoma" / destination.name
        destination.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(built, destination)


def corpus_script():
    """scripts/rate-corpus under the name it is installed by."""
    script = TOP / "build-pip" / "scripts" / "lexoma-corpus"
    script.parent.mkdir(parents=True, exist_ok=True)
    shutil.copyfile(TOP / "scripts" / "rate-corpus", script)
    return str(script.relative_to(TOP))


setup(
    version=project_version(),
    scripts=[corpus_script()],
    ext_modules=[CMakeExtension("lexoma._lexoma", "lexoma_python_native")],
    cmdclass={"build_ext": CMakeBuild},
    # Beside, not inside, the CMake build folder build/.
    options={"build": {"build_base": "build-pip"}},
)
