/*
 * Fills the current size into a list of wordings and returns the first that fits.
 */
#include "screen/enlarge_request.h"

#include <iterator>
#include <string>

std::string EnlargeRequest(int lines, int columns) {
    const std::string now = "(now " + std::to_string(columns) + " x " + std::to_string(lines) + ")";
    // From the longest to the shortest.
    const std::string wordings[] = {
        "Please enlarge the terminal to 80 x 25 " + now + " or press Esc to quit",
        "Please enlarge the terminal to 80 x 25 " + now + ", Esc quits",
        "Enlarge to 80 x 25 " + now + ", Esc quits",
        "Enlarge to 80 x 25, Esc quits",
        "80 x 25, Esc quits",
        "Esc quits",
        "Esc",
    };
    // The first fit wins: 20 columns pass over the 29-character wording for the 18-character one.
    for (const std::string& wording : wordings) {
        if (static_cast<int>(wording.size()) <= columns) {
            return wording;
        }
    }
    // Below 3 columns: 2 gives "Es". Negative widths become 0, as substr would take them as huge
    // counts.
    return wordings[std::size(wordings) - 1].substr(0, columns > 0 ? columns : 0);
}
