"""Prints the folder, relative to PREFIX, where this Python looks for
packages installed under PREFIX.

Usage: site_dir.py PREFIX

Debian's Python reads /usr/lib/python3/dist-packages for the system's own
packages, /usr/local/lib/python3.X/dist-packages for the administrator's and
~/.local/lib/python3.X/site-packages for a user's: whichever of the folders
this Python searches lies under PREFIX is the one. A prefix it does not
search gets the usual layout (lib/python3.X/site-packages), to be named in
PYTHONPATH.
"""

import os
import site
import sys
import sysconfig


def searched_folders():
    folders = list(site.getsitepackages())
    if site.ENABLE_USER_SITE is not False:
        folders.append(site.getusersitepackages())
    return folders


def site_dir(prefix):
    prefix = os.path.realpath(prefix)
    under = []
    for folder in searched_folders():
        real = os.path.realpath(folder)
        if os.path.commonpath([prefix, real]) == prefix and real != prefix:
            under.append(os.path.relpath(real, prefix))
    if under:
        # Under /usr lie both /usr/local/lib/... and /usr/lib/...: the
        # nearest folder belongs to the prefix itself.
        return min(under, key=lambda folder: folder.count(os.sep))
    layout = sysconfig.get_path("platlib", "posix_prefix", vars={"platbase": prefix, "base": prefix})
    return os.path.relpath(layout, prefix)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: site_dir.py PREFIX")
    print(site_dir(sys.argv[1]))
