// Rating one file with the engine the interactive program uses.
#pragma once

#include <string>
#include <vector>

#include "score_rating.h"

// Opens path through the text file service, as the Evaluate command reopens
// the chosen document, and rates it on each scale of kinds, in that order,
// from one reading. name is the file's name in messages; shownName is how
// the text output names it.
std::vector<ScaleRating> RateFileOnScales(const std::string& path, const std::string& name,
                                          const std::string& shownName,
                                          const std::vector<EvaluationKind>& kinds);
ScaleRating RateFileOnScale(const std::string& path, const std::string& name,
                            const std::string& shownName, EvaluationKind kind);

// The last part of a path, as the file chooser would have named the file.
std::string FileNameOf(const std::string& path);
