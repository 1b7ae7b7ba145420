#pragma once
// A project made in memory for the commands that render or print: the modules it needs, the
// art database, and the content the command line gives a unit (a canvas, symbols and texts).

#include <string>
#include <vector>

#include "app/cli/cli_photo.h"
#include "app/cli/cli_text.h"
#include "art/art_key.h"
#include "layouts/template.h"

namespace tamrin::app::cli {

struct a_symbol_arg {
    art::a_keyset key;
    int32_t h, v, size = 800, angle = 0;
};

// The content options shared by render and print.
struct a_content_args {
    std::string art; // the art database; empty: the one beside the program
    bool has_canvas = false;
    art::a_keyset canvas{};
    std::vector<a_symbol_arg> symbols;
    std::vector<a_photo_arg> photos;
    std::vector<a_text_arg> texts;
};

enum a_arg_taken { ARG_NOT_MINE, ARG_TAKEN, ARG_BAD };
// Takes args[i] when it is --art, --canvas, --symbol, --text or --text-effects (i moves onto
// its value); ARG_BAD with what the option wants in error.
a_arg_taken Parse_Content_Arg(const std::vector<std::string>& args, size_t& i, a_content_args& a,
                              std::string& error);

// The modules a project in memory needs, from start to end of a command; a new project takes
// the medium of a fresh media set.
class a_cli_session {
  public:
    a_cli_session();
    ~a_cli_session();
    a_cli_session(const a_cli_session&) = delete;
    a_cli_session& operator=(const a_cli_session&) = delete;
};

// Opens the art database of a (the installed one when none is named) and checks that its keys
// name items of their class there: CLI_OK, or the exit code after the message.
int Cli_Open_Art(const char* command, const a_content_args& a);
// Opens a new project of layout t and gives master unit ux (every master unit when ux is 0)
// the canvas, symbols and texts of a: CLI_OK, or the exit code after the message.
int Cli_Open_Project(const char* command, const layouts::a_template& t, uint32_t ux, const a_content_args& a);

} // namespace tamrin::app::cli
