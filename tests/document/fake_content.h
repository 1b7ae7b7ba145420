#pragma once
// A stand-in for the content modules: a unit's content is one number (0 = empty), so tests
// can tell whose content a unit holds after cloning and remapping.

#include <vector>

#include "document/clone.h"
#include "document/doc.h"

namespace tamrin::content {
struct a_unit_content {
    int value = 0;
};
} // namespace tamrin::content

namespace tamrin::document {

struct a_fake_world {
    std::vector<int> sounds;
    int history_starts = 0;
    int confirms = 0;
    bool confirm_answer = false;
    int live_contents = 0; // made and not yet disposed of

    a_doc_plugins Plugins() {
        a_doc_plugins p;
        p.new_content = [this](a_doc_unit& up, const layouts::a_unit&) {
            up.content = new content::a_unit_content{};
            ++live_contents;
        };
        p.dispose_content = [this](a_doc_unit& up) {
            delete up.content;
            up.content = nullptr;
            --live_contents;
        };
        p.copy_content = [this](const a_doc_unit& src, a_doc_unit& dst) {
            dst.content = new content::a_unit_content{src.content ? src.content->value : 0};
            ++live_contents;
        };
        p.has_content = [](const a_doc_unit& up) { return up.content && up.content->value != 0; };
        p.equal_content = [](const a_doc_unit& a, const a_doc_unit& b) {
            const int va = a.content ? a.content->value : 0, vb = b.content ? b.content->value : 0;
            return va == vb && a.paintinuse == b.paintinuse;
        };
        return p;
    }
    a_doc_listener Listener() {
        a_doc_listener l;
        l.sound = [this](int n) { sounds.push_back(n); };
        l.history_start = [this] { ++history_starts; };
        return l;
    }
    // The clone switch's question, counted and answered with confirm_answer.
    a_clone_steps Clone_Steps() {
        a_clone_steps s;
        s.confirm_clone = [this] {
            ++confirms;
            return confirm_answer;
        };
        return s;
    }
    // Installs the plug-ins and the listener.
    void Install() {
        Doc_Init(Plugins());
        Doc_Add_Listener(Listener());
    }
};

// A template of units given by kind, each 50 x 50 mm, side by side.
inline layouts::a_template Template_Of(std::initializer_list<int> kinds) {
    layouts::a_template t{};
    t.papersize = {210, 297};
    for (int k : kinds) {
        layouts::a_unit& u = t.units[t.nunits];
        u.kind = static_cast<uint8_t>(k);
        u.bbox = {float(t.nunits) * 50, 0, float(t.nunits) * 50 + 50, 50};
        ++t.nunits;
    }
    return t;
}

inline void Set_Content(uint32_t ux, int value) {
    g_doc.unit(ux).content->value = value;
}
inline int Content(uint32_t ux) {
    const a_doc_unit& u = g_doc.unit(ux);
    return u.content ? u.content->value : -1;
}

} // namespace tamrin::document
