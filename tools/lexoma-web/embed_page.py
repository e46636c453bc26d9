#!/usr/bin/env python3
"""Writes the C++ source that holds the page and its Content-Security-Policy.

The page's inline script and style sheet are allowed by their SHA-256 hashes,
so the page served is byte for byte the file installed and needs no nonce.
The page must reach nothing outside the server: a reference to another
host, a second script or style sheet, or an inline handler stops the build.
Usage: embed_page.py PAGE.html OUTPUT.cpp
"""
import base64
import hashlib
import re
import sys


def fail(message):
    sys.exit(f"embed_page.py: {message}")


def only_block(html, tag):
    blocks = re.findall(rf"<{tag}>(.*?)</{tag}>", html, re.S)
    if len(blocks) != 1 or len(re.findall(rf"<{tag}\b", html)) != 1:
        fail(f"the page must have exactly one plain <{tag}> block")
    return blocks[0]


def csp_hash(text):
    digest = hashlib.sha256(text.encode("utf-8")).digest()
    return "'sha256-" + base64.b64encode(digest).decode("ascii") + "'"


def check_self_contained(html):
    checks = [
        (r"\b(src|href|action)\s*=\s*[\"']?(https?:)?//", "a reference to another host"),
        (r"@import|url\(\s*[\"']?(https?:)?//", "a style sheet from elsewhere"),
        (r"\son[a-z]+\s*=", "an inline event handler"),
        (r"\sstyle\s*=", "a style attribute"),
    ]
    for pattern, what in checks:
        if re.search(pattern, html, re.I):
            fail(f"the page has {what}")


def cpp_bytes(data):
    lines = []
    for start in range(0, len(data), 16):
        chunk = data[start:start + 16]
        lines.append("    " + ",".join(str(b) for b in chunk) + ",")
    return "\n".join(lines)


def main():
    if len(sys.argv) != 3:
        fail("usage: embed_page.py PAGE.html OUTPUT.cpp")
    with open(sys.argv[1], "rb") as page:
        data = page.read()
    html = data.decode("utf-8")
    check_self_contained(html)
    script = only_block(html, "script")
    style = only_block(html, "style")
    policy = ("default-src 'none'; script-src " + csp_hash(script) +
              "; style-src " + csp_hash(style) +
              "; connect-src 'self'; img-src 'self' data:; base-uri 'none';"
              " form-action 'none'; frame-ancestors 'none'")
    source = f"""// Generated from page.html by embed_page.py: do not edit.
#include "page_data.h"

namespace {{
const unsigned char PageBytes[] = {{
{cpp_bytes(data)}
}};
}} // namespace

const std::string_view PageHtml(reinterpret_cast<const char*>(PageBytes), sizeof PageBytes);
const std::string_view PageContentSecurityPolicy = "{policy}";
"""
    with open(sys.argv[2], "w", encoding="utf-8") as out:
        out.write(source)


main()
