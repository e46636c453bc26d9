/*
 * Holds the fixed English word and phrase lists behind the style rules, and the binary search that
 * looks words up in them. Each accessor lends out one constant array as a span, and FindStyle and
 * its helpers test the lower-case words of a text against it. The search relies on the lists
 * standing in the byte order of ShortLess, with entries in lower case. An entry put out of order
 * breaks no build, but it or its neighbours may no longer be found. Nothing here changes at run
 * time, so calls may come in any order.
 */
#include "engine/style_lists.h"

#include <algorithm>

namespace lexoma::engine {
namespace {

// Each phrase of many words, or one long word, with what says the same in
// fewer; the list of our own, sorted by phrase.
constexpr WordyPhrase WordyPhraseList[] = {
    {"a great deal of", "much"},
    {"a large number of", "many"},
    {"a majority of", "most"},
    {"a number of", "some"},
    {"a small number of", "a few"},
    {"a sufficient amount of", "enough"},
    {"absolutely essential", "essential"},
    {"add an additional", "add"},
    {"advance planning", "planning"},
    {"afford an opportunity", "allow"},
    {"along the lines of", "like"},
    {"along the same lines", "similarly"},
    {"an adequate number of", "enough"},
    {"an excessive number of", "too many"},
    {"are in agreement", "agree"},
    {"arrive at a decision", "decide"},
    {"as a consequence of", "because of"},
    {"as a general rule", "usually"},
    {"as a matter of fact", "in fact"},
    {"as a means of", "to"},
    {"as a result of", "because of"},
    {"as a way to", "to"},
    {"as of right now", "now"},
    {"as to whether", "whether"},
    {"ask the question", "ask"},
    {"at a later date", "later"},
    {"at all times", "always"},
    {"at an early date", "soon"},
    {"at present", "now"},
    {"at such time as", "when"},
    {"at the conclusion of", "after"},
    {"at the end of the day", "in the end"},
    {"at the moment", "now"},
    {"at the present time", "now"},
    {"at the same time that", "while"},
    {"at this moment in time", "now"},
    {"at this point in time", "now"},
    {"basic fundamentals", "fundamentals"},
    {"be able to", "can"},
    {"be in a position to", "can"},
    {"be of the opinion that", "believe"},
    {"brief summary", "summary"},
    {"by means of", "by"},
    {"by the name of", "named"},
    {"by the time that", "when"},
    {"by virtue of", "by"},
    {"call your attention to", "note"},
    {"close proximity", "nearness"},
    {"collaborate together", "collaborate"},
    {"combine together", "combine"},
    {"come to a conclusion", "conclude"},
    {"commence", "begin"},
    {"completely eliminate", "eliminate"},
    {"concerning the matter of", "about"},
    {"conduct a review of", "review"},
    {"conduct an investigation", "investigate"},
    {"consensus of opinion", "consensus"},
    {"continue on", "continue"},
    {"cooperate together", "cooperate"},
    {"despite the fact that", "although"},
    {"due in large part to", "largely because of"},
    {"due to the fact that", "because"},
    {"during the course of", "during"},
    {"during the time that", "while"},
    {"each and every", "each"},
    {"each individual", "each"},
    {"end result", "result"},
    {"endeavor to", "try to"},
    {"endeavour to", "try to"},
    {"equally as", "equally"},
    {"exact same", "same"},
    {"except for the fact that", "except that"},
    {"fellow colleague", "colleague"},
    {"few in number", "few"},
    {"final outcome", "outcome"},
    {"first and foremost", "first"},
    {"for all intents and purposes", "in effect"},
    {"for the duration of", "during"},
    {"for the most part", "mostly"},
    {"for the purpose of", "to"},
    {"for the reason that", "because"},
    {"free gift", "gift"},
    {"future plans", "plans"},
    {"give a description of", "describe"},
    {"give an indication of", "indicate"},
    {"give consideration to", "consider"},
    {"give rise to", "cause"},
    {"has a requirement for", "needs"},
    {"has the ability to", "can"},
    {"has the capacity to", "can"},
    {"has the opportunity to", "can"},
    {"have a need for", "need"},
    {"have a tendency to", "tend to"},
    {"have an effect on", "affect"},
    {"have an impact on", "affect"},
    {"if it is assumed that", "if"},
    {"in a manner similar to", "like"},
    {"in a position to", "able to"},
    {"in a situation where", "when"},
    {"in a timely manner", "promptly"},
    {"in all likelihood", "probably"},
    {"in close proximity", "near"},
    {"in close proximity to", "near"},
    {"in connection with", "about"},
    {"in excess of", "more than"},
    {"in light of the fact that", "because"},
    {"in many cases", "often"},
    {"in most cases", "usually"},
    {"in order for", "for"},
    {"in order to", "to"},
    {"in reference to", "about"},
    {"in regard to", "about"},
    {"in relation to", "about"},
    {"in respect of", "about"},
    {"in spite of", "despite"},
    {"in spite of the fact that", "although"},
    {"in the absence of", "without"},
    {"in the amount of", "of"},
    {"in the case of", "for"},
    {"in the course of", "during"},
    {"in the event that", "if"},
    {"in the final analysis", "finally"},
    {"in the form of", "as"},
    {"in the majority of cases", "usually"},
    {"in the near future", "soon"},
    {"in the neighborhood of", "about"},
    {"in the vicinity of", "near"},
    {"in this day and age", "today"},
    {"in view of the fact that", "because"},
    {"is able to", "can"},
    {"is aware of the fact that", "knows that"},
    {"is dependent on", "depends on"},
    {"is in a position to", "can"},
    {"is indicative of", "shows"},
    {"is of the opinion that", "believes"},
    {"it is clear that", "clearly"},
    {"it is evident that", "clearly"},
    {"it is important to note that", "note that"},
    {"it is often the case that", "often"},
    {"it should be noted that", "note that"},
    {"it would appear that", "apparently"},
    {"join together", "join"},
    {"make a decision", "decide"},
    {"make a recommendation", "recommend"},
    {"make an assumption", "assume"},
    {"make an attempt to", "try to"},
    {"make an effort", "try"},
    {"make changes to", "change"},
    {"make mention of", "mention"},
    {"make reference to", "refer to"},
    {"make use of", "use"},
    {"merge together", "merge"},
    {"mutual cooperation", "cooperation"},
    {"new innovation", "innovation"},
    {"no later than", "by"},
    {"not in a position to", "cannot"},
    {"of a similar nature", "similar"},
    {"on a daily basis", "daily"},
    {"on a regular basis", "regularly"},
    {"on a weekly basis", "weekly"},
    {"on account of", "because of"},
    {"on the basis of", "from"},
    {"on the grounds that", "because"},
    {"on the part of", "by"},
    {"on two separate occasions", "twice"},
    {"over the course of", "during"},
    {"owing to the fact that", "because"},
    {"past history", "history"},
    {"perform an analysis of", "analyse"},
    {"period of time", "period"},
    {"pertaining to", "about"},
    {"plan ahead", "plan"},
    {"postpone until later", "postpone"},
    {"prior to", "before"},
    {"provide assistance to", "help"},
    {"range all the way from", "range from"},
    {"reach a conclusion", "conclude"},
    {"reach an agreement", "agree"},
    {"reason why", "reason"},
    {"refer back", "refer"},
    {"repeat again", "repeat"},
    {"return back", "return"},
    {"revert back", "revert"},
    {"serves the function of", "is"},
    {"small in size", "small"},
    {"so as to", "to"},
    {"still remains", "remains"},
    {"subsequent to", "after"},
    {"sufficient number of", "enough"},
    {"take action", "act"},
    {"take into account", "consider"},
    {"take into consideration", "consider"},
    {"the fact that", "that"},
    {"the majority of", "most"},
    {"the question as to whether", "whether"},
    {"the reason is because", "because"},
    {"the vast majority of", "most"},
    {"there is no doubt that", "doubtless"},
    {"through the use of", "by"},
    {"totally unique", "unique"},
    {"true facts", "facts"},
    {"unexpected surprise", "surprise"},
    {"until a later time", "later"},
    {"until such time as", "until"},
    {"utilise", "use"},
    {"utilize", "use"},
    {"very unique", "unique"},
    {"whether or not", "whether"},
    {"will be able to", "can"},
    {"with reference to", "about"},
    {"with regard to", "about"},
    {"with respect to", "about"},
    {"with the aim of", "to"},
    {"with the exception of", "except"},
    {"with the purpose of", "to"},
    {"with the result that", "so that"},
    {"without a doubt", "doubtless"},
};

// Forms of "be" and "get", contractions with "are" and "am" and negatives
// included; "'s" is left out, as often "has" as "is".
constexpr std::string_view AuxiliaryList[] = {
    "am",      "are",     "aren't", "be",     "been", "being",   "get",
    "gets",    "getting", "got",    "gotten", "i'm",  "is",      "isn't",
    "they're", "was",     "wasn't", "we're",  "were", "weren't", "you're",
};

// Past participles that do not end in -ed.
constexpr std::string_view ParticipleList[] = {
    "arisen",    "awoken",        "beaten",  "begun",     "bent",       "bet",        "bid",
    "bitten",    "blown",         "born",    "borne",     "bought",     "bound",      "bred",
    "broadcast", "broken",        "brought", "built",     "burnt",      "cast",       "caught",
    "chosen",    "clung",         "crept",   "cut",       "dealt",      "done",       "drawn",
    "dreamt",    "driven",        "drunk",   "dug",       "eaten",      "fallen",     "fed",
    "felt",      "fled",          "flown",   "forbidden", "forecast",   "forgiven",   "forgotten",
    "forsaken",  "fought",        "found",   "frozen",    "given",      "ground",     "grown",
    "heard",     "held",          "hidden",  "hit",       "hung",       "hurt",       "kept",
    "knelt",     "knit",          "known",   "laid",      "lain",       "led",        "left",
    "lent",      "let",           "lit",     "lost",      "made",       "meant",      "met",
    "misled",    "misunderstood", "mown",    "overcome",  "overheard",  "overtaken",  "overthrown",
    "paid",      "proven",        "put",     "quit",      "read",       "rebuilt",    "rewritten",
    "rid",       "ridden",        "risen",   "run",       "rung",       "said",       "sawn",
    "seen",      "sent",          "set",     "sewn",      "shaken",     "shed",       "shone",
    "shorn",     "shot",          "shown",   "shrunk",    "shut",       "slain",      "slept",
    "slid",      "slit",          "slung",   "smelt",     "sold",       "sought",     "sown",
    "sped",      "spelt",         "spent",   "spilt",     "split",      "spoilt",     "spoken",
    "spread",    "sprung",        "spun",    "stolen",    "stood",      "strewn",     "struck",
    "strung",    "stuck",         "stung",   "sung",      "sunk",       "swept",      "swollen",
    "sworn",     "swum",          "swung",   "taken",     "taught",     "thought",    "thrown",
    "thrust",    "told",          "torn",    "trodden",   "understood", "undertaken", "undone",
    "upheld",    "wed",           "wept",    "withdrawn", "withheld",   "withstood",  "woken",
    "won",       "worn",          "wound",   "woven",     "written",    "wrought",
};

// In -ed but no participle, or a participle that after "be" names a state.
constexpr std::string_view NotParticipleList[] = {
    "amazed",       "annoyed",     "ashamed",    "bed",        "beloved",   "bleed",
    "bored",        "breed",       "concerned",  "confused",   "creed",     "crooked",
    "dedicated",    "deed",        "delighted",  "depressed",  "detailed",  "determined",
    "disappointed", "embarrassed", "embed",      "exceed",     "excited",   "exhausted",
    "experienced",  "feed",        "frightened", "frustrated", "greed",     "hatred",
    "heed",         "hundred",     "impressed",  "indeed",     "infrared",  "interested",
    "involved",     "jagged",      "kindred",    "married",    "naked",     "need",
    "pleased",      "proceed",     "qualified",  "ragged",     "red",       "reed",
    "relaxed",      "relieved",    "rugged",     "sacred",     "satisfied", "scared",
    "seed",         "shocked",     "shred",      "skilled",    "sled",      "speed",
    "steed",        "succeed",     "supposed",   "surprised",  "talented",  "terrified",
    "thrilled",     "tired",       "tweed",      "weed",       "wicked",    "worried",
};

// Adverbs that may stand inside a passive: "is not taken".
constexpr std::string_view IntervenerList[] = {
    "already", "also",    "always", "certainly",  "clearly", "currently", "easily",  "even",
    "ever",    "finally", "first",  "frequently", "fully",   "generally", "greatly", "just",
    "largely", "later",   "mostly", "never",      "newly",   "not",       "now",     "nowadays",
    "often",   "once",    "only",   "partly",     "rarely",  "recently",  "seldom",  "sometimes",
    "soon",    "still",   "then",   "thus",       "usually", "widely",    "yet",
};

// In -ly but no adverb, or an adverb that carries meaning of its own.
constexpr std::string_view NotAdverbList[] = {
    "ally",     "anomaly",   "apply",   "assembly",   "beastly",  "belly",      "billy",
    "bodily",   "brotherly", "bubbly",  "bully",      "burly",    "butterfly",  "chilly",
    "comely",   "comply",    "costly",  "cowardly",   "curly",    "daily",      "dally",
    "deadly",   "doily",     "dolly",   "early",      "earthly",  "elderly",    "emily",
    "family",   "fatherly",  "filly",   "fly",        "folly",    "friendly",   "frilly",
    "gangly",   "ghostly",   "grisly",  "gully",      "heavenly", "hilly",      "holly",
    "holy",     "homely",    "hourly",  "imply",      "italy",    "jelly",      "jolly",
    "july",     "kindly",    "kingly",  "leisurely",  "likely",   "lily",       "lively",
    "lonely",   "lovely",    "lowly",   "manly",      "matronly", "measly",     "melancholy",
    "miserly",  "monopoly",  "monthly", "motherly",   "multiply", "neighborly", "nightly",
    "oily",     "only",      "orderly", "panoply",    "ply",      "princely",   "quarterly",
    "rally",    "rely",      "reply",   "saintly",    "sally",    "scholarly",  "silly",
    "sisterly", "sly",       "smelly",  "stately",    "sully",    "supply",     "surly",
    "tally",    "timely",    "ugly",    "unfriendly", "unholy",   "unlikely",   "unruly",
    "unseemly", "weekly",    "wily",    "wobbly",     "woolly",   "worldly",    "yearly",
};

// Adverbs that only strengthen.
constexpr std::string_view IntensifierList[] = {
    "absolutely", "awfully",    "completely", "deeply", "enormously", "entirely", "exceedingly",
    "extremely",  "greatly",    "highly",     "hugely", "incredibly", "really",   "remarkably",
    "terribly",   "thoroughly", "totally",    "truly",  "utterly",    "very",
};

// Words that weaken a claim.
constexpr std::string_view HedgeList[] = {
    "apparently", "arguably", "fairly",   "maybe",      "perhaps",    "possibly",
    "presumably", "probably", "quite",    "rather",     "relatively", "reportedly",
    "seemingly",  "seems",    "somewhat", "supposedly", "virtually",
};

} // namespace

// WordyLength searches this list with the first word of a phrase alone, then walks forward until
// an entry has another first word. For "a" it lands on "a great deal of" and stops at "absolutely
// essential", since a space sorts below every letter and keeps the "a ..." entries together. An
// entry outside its block would not be reached. The longest full match wins, so "in close
// proximity to" beats "in close proximity", which stands before it. Phrases are cut at single
// spaces and compared word by word, so an entry needs exactly one space between words and none at
// its end.
std::span<const WordyPhrase> WordyPhrases() {
    // The array lives as long as the program, so the span, and the pointer to an entry that
    // WordyLength hands back to FindStyle, stay valid without a copy.
    return WordyPhraseList;
}

// Used twice: FindStyle starts looking for a passive at one of these words, and PassiveEnd steps
// over further ones without counting them as interveners. In "is being taken" the search starts at
// "is", passes "being" and ends at "taken"; FindStyle then skips ahead, so "being" starts no
// second match. Contractions can be listed whole because WordsOf keeps an apostrophe between
// letters inside the word.
std::span<const std::string_view> PassiveAuxiliaries() {
    return AuxiliaryList;
}

// IsParticiple accepts a word of four or more letters in -ed without asking this list, so regular
// verbs need no entry. "fed", "led" and "wed" do need theirs: at three letters they fall below
// that minimum.
std::span<const std::string_view> IrregularParticiples() {
    return ParticipleList;
}

// Asked before the other participle tests, so an entry here overrides both the irregular list and
// the -ed ending. "was carried" is reported by its ending, while "was worried" is not: "worried"
// is refused as a participle, and as it is neither an auxiliary nor an intervener, PassiveEnd
// gives up there.
std::span<const std::string_view> NotPassiveParticiples() {
    return NotParticipleList;
}

// MayIntervene also lets through what IsLyAdverb accepts, so this list matters most for words that
// test refuses, such as "not", "yet" and "only". PassiveEnd allows two interveners in all: "is not
// yet taken" is found, but in "is not yet often taken" the third one, "often", ends the search
// with no match.
std::span<const std::string_view> PassiveInterveners() {
    return IntervenerList;
}

// Exceptions to the -ly ending, which IsLyAdverb consults for both the adverb rule and the passive
// search. A word added here is no longer reported as an adverb, and also stops a passive unless
// PassiveInterveners lists it: "was kindly given" is not matched, while "was only given" is.
std::span<const std::string_view> NotAdverbs() {
    return NotAdverbList;
}

// Looked up before the -ly test, so "completely" gets the intensifier message and not the general
// adverb one as well. "very" has no -ly ending and is caught by this list alone. A wordy phrase
// may cover the same word: "very unique" gives a phrase match and then an adverb match for "very",
// both starting at the same byte.
std::span<const std::string_view> Intensifiers() {
    return IntensifierList;
}

// FindWordRules asks for these first and returns on a hit, so a word gives a hedge match or an
// adverb match, not both. With hedges off, "probably" falls through and is reported as an adverb
// for its -ly, while "perhaps" gives nothing.
std::span<const std::string_view> Hedges() {
    return HedgeList;
}

// The one order shared by the lists, by Listed and by the phrase search in WordyLength. Changing
// it means sorting every list again.
bool ShortLess(std::string_view a, std::string_view b) {
    // Byte by byte: the words are short, and a call to the library's compare
    // for each step of the search costs more than the comparing itself.
    std::size_t common = a.size() < b.size() ? a.size() : b.size();
    // An empty string makes common 0, so no byte is read and the lengths alone decide.
    for (std::size_t i = 0; i < common; ++i) {
        if (a[i] != b[i]) {
            // Plain char is signed on some platforms, where bytes from 0x80 up would sort before
            // the letters; the cast gives one order everywhere. "we're" comes before "were"
            // because at index 2 the apostrophe, 39, is below "r", 114.
            return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]);
        }
    }
    // One string is the start of the other, or they are equal. The shorter goes first, as "is"
    // before "isn't", and equal strings give false, which std::lower_bound needs of its
    // comparison.
    return a.size() < b.size();
}

// Matches whole words exactly, so the caller must lower the case first. Callers also check Fits(),
// since Lower() holds just the first 24 bytes of a longer word and that cut form could equal an
// entry.
bool Listed(std::span<const std::string_view> list, std::string_view lowerWord) {
    // Finds the first entry not less than the word, which need not be the word itself: "likely"
    // looked up in the hedges lands on "maybe".
    auto at = std::lower_bound(list.begin(), list.end(), lowerWord, ShortLess);
    // The test for the end must come first: "yearly" sorts after the last hedge, "virtually", and
    // there is then no entry to read.
    return at != list.end() && *at == lowerWord;
}

} // namespace lexoma::engine
