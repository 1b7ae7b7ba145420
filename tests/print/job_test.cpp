// The stages of a job and what the user is told: a printer that is missing, a dialog
// cancelled, a device that fails at any stage, a job cancelled or starved of memory, nothing to
// print, the DVD wrap on US Letter, copies.
#include "tests/print/print_fixture.h"

#include <algorithm>

#include "print/page.h"
#include "print/print_job.h"

using namespace tamrin;
using namespace tamrin::print;
using namespace tamrin::layouts;
using namespace tamrin::document;
using namespace tamrin::platform;
using namespace tamrin::platform::headless;

namespace {

class Print_Job : public Print_Test_Base {
  protected:
    size_t Count(a_page_call_kind kind) const { return device->Calls_Of(kind).size(); }
    void Open_Sheet() {
        a_test_template s(100.0f, 150.0f);
        s.Add(UNIT_RECT, {10, 20, 60, 50});
        sheet = s.t;
        Open(sheet);
    }
    a_template sheet{};
};

struct a_job_case {
    const char* what;
    a_page_recorder_setup setup;
    bool ask;
    int cancel_after;
    a_print_outcome outcome;
    std::vector<int16_t> alerts;
    size_t opened_pages, closed_pages, aborts, closed_docs;
};

a_page_recorder_setup Setup(bool printer = true, bool cancel_dialog = false, bool fail_begin = false,
                            bool fail_open_doc = false, bool fail_open_page = false,
                            bool fail_close_page = false) {
    a_page_recorder_setup s;
    s.printer = printer;
    s.cancel_dialog = cancel_dialog;
    s.fail_begin = fail_begin;
    s.fail_open_doc = fail_open_doc;
    s.fail_open_page = fail_open_page;
    s.fail_close_page = fail_close_page;
    return s;
}

const a_job_case JOB_CASES[] = {
    {"printed", Setup(), true, -1, PRINT_DONE, {}, 1, 1, 0, 1},
    {"no printer", Setup(false), true, -1, PRINT_NO_DEVICE, {MSG_NO_PRINTER}, 0, 0, 0, 0},
    {"dialog cancelled", Setup(true, true), true, -1, PRINT_DECLINED, {}, 0, 0, 0, 0},
    {"device refuses", Setup(true, false, true), true, -1, PRINT_NO_DEVICE, {MSG_PRINTER_GONE}, 0, 0, 0, 0},
    // A document or page that cannot start stops the job: it is thrown away and told, and a
    // page that never opened is never closed.
    {"document refused",
     Setup(true, false, false, true),
     true,
     -1,
     PRINT_FAILED,
     {MSG_PRINTER_GONE},
     0,
     0,
     1,
     0},
    {"page refused",
     Setup(true, false, false, false, true),
     true,
     -1,
     PRINT_FAILED,
     {MSG_PRINTER_GONE},
     1,
     0,
     1,
     0},
    {"page end failed",
     Setup(true, false, false, false, false, true),
     true,
     -1,
     PRINT_FAILED,
     {MSG_PRINTER_GONE},
     1,
     1,
     1,
     0},
    {"cancelled", Setup(), true, 0, PRINT_CANCELLED, {MSG_PRINT_CANCELLED}, 1, 1, 1, 0},
};

// catches: failed or cancelled jobs reported as printed, a never-opened page closed, no printer untold
TEST_F(Print_Job, every_ending_is_told_once) {
    for (const a_job_case& c : JOB_CASES) {
        SCOPED_TRACE(c.what);
        Use_Device(c.setup);
        alerts.clear();
        pumps = 0;
        cancel_after = c.cancel_after;
        Open_Sheet();
        EXPECT_EQ(Print_Doc1(c.ask), c.outcome);
        EXPECT_EQ(alerts, c.alerts);
        EXPECT_EQ(Count(PAGE_CALL_OPEN_PAGE), c.opened_pages);
        EXPECT_EQ(Count(PAGE_CALL_CLOSE_PAGE), c.closed_pages);
        EXPECT_EQ(Count(PAGE_CALL_ABORT), c.aborts);
        EXPECT_EQ(Count(PAGE_CALL_CLOSE_DOC), c.closed_docs);
        // Whatever began ends: the device is released once after every job it started.
        EXPECT_EQ(Count(PAGE_CALL_END_JOB), c.outcome == PRINT_DONE || c.opened_pages || c.aborts ? 1u : 0u);
        EXPECT_FALSE(g_print.in_printing);
        Doc_Dispose();
    }
}

// catches: running out of memory while printing ending the program (or losing the job silently)
TEST_F(Print_Job, out_of_memory_stops_the_job_and_the_program_runs_on) {
    a_page_recorder_setup setup;
    setup.raster = false; // the page itself is not in question here
    Use_Device(setup);
    Open_Sheet();
    PixMap_Set_Alloc_Limit(1000); // no picture of a unit can be had
    EXPECT_EQ(Print1_Doc(), PRINT_NO_MEMORY);
    PixMap_Set_Alloc_Limit(0);
    EXPECT_EQ(alerts, std::vector<int16_t>{MSG_OUT_OF_MEMORY});
    EXPECT_EQ(fails.out_of_memory, 0); // the program's own hook never heard of it
    EXPECT_EQ(Count(PAGE_CALL_ABORT), 1u);
    // After the job the program's hook is back.
    Out_Of_Memory("after", 1);
    EXPECT_EQ(fails.out_of_memory, 1);
    // The project is still there and prints once memory is back.
    EXPECT_EQ(Print1_Doc(), PRINT_DONE);
}

// catches: printing with no unit switched on, or a DVD wrap on US Letter printed without the question
TEST_F(Print_Job, questions_before_the_job) {
    Open_Sheet();
    g_doc.unit(1).printf = false;
    EXPECT_EQ(Print_Doc(), PRINT_NOTHING);
    EXPECT_EQ(alerts, std::vector<int16_t>{MSG_NOTHING_TO_PRINT});
    EXPECT_EQ(Count(PAGE_CALL_BEGIN_JOB), 0u);
    Doc_Dispose();

    for (const a_fpoint paper : {a_fpoint{215.9f, 279.4f}, a_fpoint{210.0f, 297.0f}}) {
        a_test_template wrap(paper.x, paper.y);
        wrap.Add(UNIT_DVDBOX_WRAP, {5, 5, 205, 190});
        Open(wrap.t);
        questions.clear();
        answer_ok = false;
        const a_print_outcome r = Print_Doc();
        if (paper.x == 215.9f) {
            EXPECT_EQ(questions, std::vector<int16_t>{TEXT_LETTER_DVD_WRAP});
            EXPECT_EQ(r, PRINT_DECLINED);
        } else {
            EXPECT_TRUE(questions.empty());
            EXPECT_EQ(r, PRINT_DONE);
        }
        Doc_Dispose();
    }
}

// catches: copies lost on a device that cannot make them, or the print dialog shown for command-line printing
TEST_F(Print_Job, copies_and_the_command_line) {
    a_page_recorder_setup setup;
    setup.repetitions = 2;
    Use_Device(setup);
    Open_Sheet();
    ASSERT_EQ(Print_Doc(), PRINT_DONE);
    EXPECT_EQ(device->Pages().size(), 2u);
    EXPECT_TRUE(device->Job().ask);

    a_print_options o = g_print.options;
    o.command_line = true;
    Print_Set_Options(o);
    ASSERT_EQ(Print_Doc(), PRINT_DONE);
    EXPECT_FALSE(device->Job().ask);
}

} // namespace
