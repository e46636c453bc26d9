// The path and the query of a request's target, decoded.
#pragma once

#include <string>
#include <string_view>

#include "rate_query.h"

// The part before '?', with %XX sequences decoded.
std::string PathOf(std::string_view target);

// The name=value pairs after '?', split at '&', with %XX sequences and '+'
// decoded; a name without '=' has an empty value.
QueryParameters QueryOf(std::string_view target);
