// tamrin-cli print (PROJECT.CD4 | --layout KEY [--canvas A,B,C,D] [--symbol ...]... [--text ...
// [--text-effects ...]]... [--art FILE])
// (--pdf OUT.pdf | --printer NAME) [--copies N] [--test-page] [--media N] [--dpi N]: prints a
// project (or a new project of a layout given content here) on a printer or into a PDF file,
// with a progress line on standard error for jobs longer than a second.
#include "app/cli/cli_command.h"
#include "app/cli/cli_layout_unit.h"
#include "app/cli/cli_project.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/print_request.h"
#include "ui/string_list.h"

using namespace tamrin::print;

namespace tamrin::app::cli {

int Cli_Print(const std::vector<std::string>& args);

namespace {

// Everything the print command line gives. request carries the project path, destination and
// numeric options to Run_Print_Request. layout is non-empty only for --layout, and then stands in
// place of a project file. to_printer records --printer, so the check after parsing can tell a
// missing destination from two given.
struct a_print_args {
    a_print_request request;
    std::string layout;
    bool to_printer = false;
    a_content_args content;
};

const char* const NAME = "print";

// A whole number lo..hi for option.
bool Take_Number(const std::vector<std::string>& args, size_t& i, const char* wants, int32_t lo, int32_t hi,
                 int16_t& out, std::string& error) {
    // Copied before Cli_Take_Value moves i onto the value, so Cli_Parse_Int gets the option's name
    // rather than the value now at args[i].
    const std::string option = args[i];
    std::string v;
    int32_t n = 0;
    if (!Cli_Take_Value(args, i, wants, v, error) || !Cli_Parse_Int(option, v, lo, hi, n, error))
        return false;
    // Cli_Parse_Int has confined n to lo..hi, so for the literal ranges here (1..999, 72..2400)
    // the narrowing keeps the value.
    out = int16_t(n);
    return true;
}

bool Parse_Option(const std::vector<std::string>& args, size_t& i, a_print_args& a, std::string& error) {
    const std::string& x = args[i];
    // Content options go to Parse_Content_Arg first. Only ARG_NOT_MINE falls through to the print
    // options below, and ARG_BAD returns false with its error already set.
    const a_arg_taken taken = Parse_Content_Arg(args, i, a.content, error);
    if (taken != ARG_NOT_MINE) return taken == ARG_TAKEN;
    // Takes no value, so i stays on the option.
    if (x == "--test-page") {
        a.request.test_page = true;
        return true;
    }
    if (x == "--pdf") return Cli_Take_Value(args, i, "the PDF file to write", a.request.pdf, error);
    if (x == "--printer") {
        a.to_printer = true;
        return Cli_Take_Value(args, i, "a printer's name (tamrin-cli printers lists them)", a.request.printer,
                              error);
    }
    if (x == "--layout")
        return Cli_Take_Value(args, i, "a layout's sort key, label or name", a.layout, error);
    if (x == "--copies") return Take_Number(args, i, "copies, 1 to 999", 1, 999, a.request.copies, error);
    if (x == "--media")
        return Take_Number(args, i, "a media slot, 0 to 2", 0, NMEDIA - 1, a.request.media, error);
    if (x == "--dpi")
        return Take_Number(args, i, "dots per inch, 72 to 2400", 72, 2400, a.request.dpi, error);
    error = "unknown option " + Cli_Quoted(x);
    return false;
}

bool Parse_Print_Args(const std::vector<std::string>& args, a_print_args& a, std::string& error) {
    std::vector<std::string> names;
    for (size_t i = 0; i < args.size(); ++i) {
        // A word starting with -- is an option and anything else a document name. A parser that
        // consumes a value advances i itself, so the loop's ++i then steps past that value.
        if (args[i].rfind("--", 0) == 0) {
            if (!Parse_Option(args, i, a, error)) return false;
        } else {
            names.push_back(args[i]);
        }
    }
    // Exactly one document (a project or a layout) and exactly one destination.
    if (names.size() + (a.layout.empty() ? 0 : 1) != 1) {
        error = names.size() > 1 || (!names.empty() && !a.layout.empty())
                    ? "give one project file or one --layout, not both or several"
                    : "give the project file to print (PROJECT.CD4) or --layout";
        return false;
    }
    // pdf.empty() equals !to_printer exactly when both or neither are given. With only --pdf X,
    // false == true passes; with both, false == false reports "not both"; with neither, true ==
    // true asks for one.
    if (a.request.pdf.empty() == !a.to_printer) {
        error = a.to_printer ? "give --pdf or --printer, not both" : "give --pdf OUT.pdf or --printer NAME";
        return false;
    }
    // With --layout, request.project stays empty and the opener below builds the project instead.
    if (!names.empty()) a.request.project = names[0];
    return true;
}

// Messages on standard error, questions answered yes with a warning, and the progress line.
a_print_hooks Terminal_Hooks() {
    using clock = std::chrono::steady_clock;
    // Held through one shared_ptr, so progress_open, pump and progress_close, each a separate
    // copied lambda, see the same start time and last count.
    struct a_progress {
        clock::time_point start;
        bool shown = false;
        // Starting at -1 lets the first pump after one second print even when done is 0.
        int32_t done = -1; // the count last shown
    };
    auto progress = std::make_shared<a_progress>();
    a_print_hooks h;
    // Looks msg up in the translated message list and replaces only the first ^0 with param: a
    // text "A ^0 B" with param 7 prints "A 7 B".
    h.alert = [](int16_t msg, int32_t param) {
        std::string text;
        ui::Get_Translated_String(text, ui::STRL_MESSAGES, msg);
        const size_t p = text.find("^0");
        if (p != std::string::npos) text.replace(p, 2, std::to_string(param));
        std::fprintf(stderr, "tamrin-cli print: %s\n", text.c_str());
    };
    // Shows the question but always answers yes, so a confirmation never stops the job.
    h.confirm = [](int16_t textx) {
        std::string text;
        ui::Get_DLOG_String(text, textx);
        std::fprintf(stderr, "tamrin-cli print: %s (printing anyway)\n", text.c_str());
        return true;
    };
    // Reset for each job, so the one-second delay counts from opening the progress, not from
    // building the hooks.
    h.progress_open = [progress] { *progress = a_progress{clock::now(), false, -1}; };
    h.pump = [progress](int32_t done, int32_t total) {
        // Prints only when the count has changed and at least a second has passed since
        // progress_open, so short jobs print nothing; the \r rewrites the same line.
        if (done != progress->done && clock::now() - progress->start >= std::chrono::seconds(1)) {
            std::fprintf(stderr, "\rprinting: %d of %d units", int(done), int(total));
            progress->shown = true;
            progress->done = done;
        }
        return a_print_pump{};
    };
    // Ends the \r line with a newline only if one was drawn, so later output starts on a fresh
    // line.
    h.progress_close = [progress] {
        if (progress->shown) std::fprintf(stderr, "\n");
    };
    return h;
}

// Any outcome other than PRINT_DONE exits as a failure.
int Exit_Code(print::a_print_outcome outcome) {
    return outcome == PRINT_DONE ? CLI_OK : CLI_FAILED;
}

} // namespace

int Cli_Print(const std::vector<std::string>& args) {
    a_print_args a;
    std::string error;
    if (!Parse_Print_Args(args, a, error)) return Cli_Usage_Error(NAME, error);
    static layouts::a_template t;
    // Filled only for --layout; Cli_Expand_Layout_Unit reports its own failure, hence a plain
    // CLI_FAILED.
    if (!a.layout.empty() && !Cli_Expand_Layout_Unit(NAME, a.layout, 1, t)) return CLI_FAILED;
    // Must exist before the art and project are opened; its destructor shuts the modules down
    // after Run_Print_Request has returned.
    a_cli_session session;
    if (!a.layout.empty()) {
        // Only a --layout project opens the art database and checks the content keys here; a
        // project file goes through Open_Project_Document alone.
        if (const int bad = Cli_Open_Art(NAME, a.content)) return bad;
    }
    // Called by Run_Print_Request. On the --layout path, Cli_Open_Project prints its own message
    // and leaves why empty.
    const a_document_opener open = [&](std::string& why) {
        if (a.layout.empty()) return Open_Project_Document(a.request.project, why);
        return Cli_Open_Project(NAME, t, 0, a.content) == CLI_OK; // it has told why
    };
    const a_print_request_result r = Run_Print_Request(a.request, open, Terminal_Hooks());
    // An empty error after a failed open means the message was already printed, so none is added.
    if (!r.opened) return r.error.empty() ? CLI_FAILED : Cli_Fail(NAME, r.error);
    // The PDF path goes to standard output only on success, while messages and progress stay on
    // standard error.
    if (r.outcome == PRINT_DONE && !a.request.pdf.empty()) std::printf("%s\n", a.request.pdf.c_str());
    return Exit_Code(r.outcome);
}

} // namespace tamrin::app::cli
