/*
 * Builds a fresh record, turning a language outside 0..NLANGUAGES_KNOWN − 1 into 0.
 */
#include "prefs/pref_record.h"

namespace tamrin::prefs {

a_pref_rec Prefs_Defaults(int16_t language, const print::a_media_names& names) {
    a_pref_rec p;
    p.language_offset = language >= 0 && language < NLANGUAGES_KNOWN ? language : 0;
    p.media = print::Media_Defaults(names);
    return p;
}

} // namespace tamrin::prefs
