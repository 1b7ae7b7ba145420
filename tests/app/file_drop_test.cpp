// What a drop of files on the window does.
#include <gtest/gtest.h>

#include "app/file_drop.h"

using namespace tamrin::app;

TEST(File_Drop, projects_open_and_pictures_import) {
    // catches: a dropped project imported as a picture, pictures dropped with no project open
    // acted on, or an art database file treated as a picture
    const struct {
        std::vector<std::string> paths;
        bool doc_open;
        a_drop_action want;
    } cases[] = {
        {{"/d/Party.CD4"}, false, DROP_OPEN_PROJECT},
        {{"/d/a.png", "/d/Party.cd4"}, true, DROP_OPEN_PROJECT},
        {{"/d/a.png", "/d/b.jpg"}, true, DROP_IMPORT_PHOTOS},
        {{"/d/a.png"}, false, DROP_NOTHING},
        {{"/d/Tamrin.ART4"}, true, DROP_NOTHING},
        {{}, true, DROP_NOTHING},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.paths.empty() ? "" : c.paths.front());
        EXPECT_EQ(Drop_Action(c.paths, c.doc_open), c.want);
    }
}
