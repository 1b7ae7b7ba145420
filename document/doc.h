#pragma once
// The document: one open project (its template and one content record per unit), the current
// unit, clones and print flags. Exactly one document record exists, g_doc.
//
// The content of a unit (object table, canvas, paint layer pixels) belongs to the content, art
// and paint modules; the document reaches it only through the plug-ins installed by Doc_Init,
// tells the program what changed through its listener list, and asks the user through steps
// the calling command supplies, so that it never includes upward and its tests need no interface.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "document/static_layer.h"
#include "layouts/template.h"
#include "platform/types.h"

// The part of a unit that other modules own, opaque here.
namespace tamrin::content {
struct a_unit_content;
} // namespace tamrin::content

namespace tamrin::document {

struct a_doc_unit {
    bool clonef = true;      // shows its master's content, has none of its own
    bool printf = true;      // printed
    uint32_t groupx = 1;     // position in its run of consecutive equal-kind units, from 1
    Point symmetry_center{}; // unit pixels
    Point ruler_origin{};
    Point edit_focus{};
    bool paintinuse = false; // the paint layer holds painting
    Rect paintbounds{};      // the pixel canvas (0, 0, height, width)
    uint32_t excluded_id = 0;
    Rect render_dirty{}, refresh_dirty{};
    a_cached_gworld layers[NSTATICLAYERS]; // owned; see static_layer.h
    // Opaque here: handed across by the content plug-ins, which make and dispose of it.
    content::a_unit_content* content = nullptr;
};

// History operations the document names.
enum a_doc_history_op { DOC_OP_CLONE, DOC_OP_UNCLONE, DOC_OP_TOGGLEPRINT };

// The content modules' plug-ins: how a unit's content is made, copied, compared and disposed
// of. The program installs them once at start-up (Doc_Init). A member left empty acts as a
// content module that holds nothing: units without content (the command-line tool, tests).
struct a_doc_plugins {
    // Default content for an independent unit of this kind (canvas of the kind, empty table).
    std::function<void(a_doc_unit& up, const layouts::a_unit& spec)> new_content;
    // Disposes of the unit's content and sets up.content to null.
    std::function<void(a_doc_unit& up)> dispose_content;
    // A deep copy of src's content (objects, canvas choice) into dst, whose own content has
    // been disposed of. The paint layer is copied by the document itself.
    std::function<void(const a_doc_unit& src, a_doc_unit& dst)> copy_content;
    // Whether the unit's objects or canvas hold anything (painting is checked by the document).
    std::function<bool(const a_doc_unit& up)> has_content;
    // Whether two units' contents are equal by value (objects, canvas, paint layer).
    std::function<bool(const a_doc_unit& a, const a_doc_unit& b)> equal_content;
    // The preferences' current medium of a direct-print kind (0 when empty).
    std::function<int16_t(layouts::a_direct_print_kind kind)> current_medium;
    // The per-project interface state of a new or read project: tools and controls to their
    // defaults, the document opened through the interface (doc_open), current unit 1. Empty:
    // the document opens itself and selects unit 1.
    std::function<void()> init_sp1;
};

// What the document reports as it changes. Every listener on the list hears each notification
// it has a member for, in the order the listeners were added; an empty member is skipped.
struct a_doc_listener {
    std::function<void(int n)> sound; // sound effect n
    std::function<void(a_doc_history_op op)> history_record;
    std::function<void()> history_start; // History_Base: start afresh
    std::function<void()> history_clear;
    std::function<void(uint32_t ux)> unit_selected; // focus, canvas sliders, check marks
    std::function<void()> changed_view;             // repaint the unit list and the view
    std::function<void(const std::string& title)> set_title;
};
using a_doc_listener_id = uint32_t;

// The unit number that names no unit (no current unit).
inline constexpr uint32_t NO_UNIT = 0;

struct a_doc_rec {
    std::string doc_path; // the project file; "Untitled" for a new project
    layouts::a_template doc_template{};
    bool doc_open = false;
    bool doc_new = false;     // no file yet
    bool doc_changed = false; // changed since the last save
    int16_t doc_mediax = 0;
    int16_t doc_ncopies = 1;                                   // 0..999
    std::unique_ptr<a_doc_unit> doc_units[layouts::MAXNUNITS]; // unit ux is doc_units[ux - 1]
    uint32_t upx = NO_UNIT;                                    // current unit
    a_doc_unit* up = nullptr;                                  // its record

    // Unit ux, whose record must exist (1..nunits of an open project); any other number is
    // an internal error answered with an empty spare record, never a wild read.
    a_doc_unit& unit(uint32_t ux);
    const a_doc_unit& unit(uint32_t ux) const;
};

extern a_doc_rec g_doc;

// The name of a new project (text 48) and the program's description for the window title.
inline constexpr const char* UNTITLED_NAME = "Untitled";
inline constexpr const char* APP_DESCRIPTION = "Tamrin";

// Installs the content plug-ins (a document already open is disposed of first).
void Doc_Init(const a_doc_plugins& plugins);
void Doc_Reset();    // disposes of any open document; plug-ins and listeners stay
void Doc_Shutdown(); // disposes of any open document, removes the plug-ins and every listener
const a_doc_plugins& Doc_Plugins();
// Adds a listener to the list; it hears notifications until Doc_Remove_Listener(its id) or
// Doc_Shutdown.
a_doc_listener_id Doc_Add_Listener(const a_doc_listener& listener);
void Doc_Remove_Listener(a_doc_listener_id id);

// Opens a new project on template (a template Is_Template_Usable refuses is not opened: the
// answer is false). Disposes of any open document first; current unit 1.
bool Doc_New(const layouts::a_template& t);
void Doc_Dispose();
// Opens a project read from a file: disposes of any open document, takes template t and its
// units (units[0..nunits − 1], each made and filled by the reader; units is left empty),
// mends clones whose master would be of another kind, starts the history afresh and opens the
// project on unit 1. is_template: the project is saved under a new name.
void Doc_Open_Read(const layouts::a_template& t, std::unique_ptr<a_doc_unit> (&units)[layouts::MAXNUNITS],
                   const std::string& path, bool is_template, int16_t mediax);
// The layout chooser's OK: expands working-list layout paperx and starts a new project on it.
// Nothing happens (false) for no selection (0), an index outside the list or a layout that
// cannot be expanded. Recording the layout as recently used is the caller's.
bool Proj_PickLayout2(uint32_t paperx);
// Window title: "Tamrin", followed by " - " and newname when it is not empty.
std::string Doc_Name_Changed(const std::string& newname);

// Fresh unit records for doc_template: the first unit of each run of equal kinds independent,
// the others its clones. Clears doc_changed, copies 1, current unit none; starts the history.
void New_Doc_Buffers();
void Dispose_Doc_Buffers();
void Null_Doc_Unit(uint32_t ux, uint32_t new_groupx);
void New_Doc_Unit(uint32_t ux);
void Dispose_Unit_Content(a_doc_unit& up);

// The direct-print kind of the open project's layout.
layouts::a_direct_print_kind Calc_Direct_Print_Kind();

// Makes unit newx (1..nunits) current; nothing happens when it already is or is out of range.
void Select_Doc_Unit(uint32_t newx);

// The document view, supplied by the command that scrolls or centres it: its focus (unit
// pixels), setting the edit focus, and moving the mouse pointer to the view's centre. A
// missing step is skipped (a scroll without the focus does nothing).
struct a_doc_view_steps {
    std::function<Point()> view_focus;
    std::function<void(Point focus)> set_edit_focus;
    std::function<void()> center_pointer;
};

// Moves the edit focus by (deltax, deltay) unit pixels from the view's focus; nothing for (0, 0).
void Doc_Scroll(int32_t deltax, int32_t deltay, const a_doc_view_steps& view);
// Centres the view on targ (sound 172) and moves the pointer to the view's centre.
void Doc_Center(Point targ, const a_doc_view_steps& view);

} // namespace tamrin::document
