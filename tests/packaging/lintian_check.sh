#!/usr/bin/env bash
# Debian's own checker over the package: an error or a warning fails.
# What it still says, at the info level, and why it stays:
#   hardening-no-bindnow, hardening-no-fortify-functions: the build takes CMake's usual flags rather
#     than dpkg-buildflags; binding every symbol at start would lengthen the start-up.
#   binary-has-unneeded-section .comment: the compiler's version string, left by a plain strip.
#   spelling-error-in-binary: the embedded (compressed) pictures and music read as words by chance.
set -euo pipefail
lintian --fail-on error,warning --display-level '>=info' "$1"/tuckery_*.deb 2> >(grep -v 'root privileges' >&2)
