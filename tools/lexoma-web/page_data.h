// The page lexoma-web serves, built into the program from page.html so the
// server reads no file at run time.
#pragma once

#include <string_view>

// The bytes of page.html, exactly as installed.
extern const std::string_view PageHtml;
// The Content-Security-Policy of the page: its one inline script and one
// inline style sheet allowed by their hashes, nothing from elsewhere.
extern const std::string_view PageContentSecurityPolicy;
