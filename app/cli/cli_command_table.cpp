#include "app/cli/cli_command.h"

namespace tamrin::app::cli {

// Each subsystem's commands are declared in its own cli_*.cpp file.
int Cli_Art(const std::vector<std::string>& args);   // cli_art.cpp
int Cli_Image(const std::vector<std::string>& args); // cli_image.cpp

int Cli_Layouts(const std::vector<std::string>& args);  // cli_layouts.cpp
int Cli_Layout(const std::vector<std::string>& args);   // cli_layout.cpp
int Cli_Shape(const std::vector<std::string>& args);    // cli_shape.cpp
int Cli_Render(const std::vector<std::string>& args);   // cli_render.cpp
int Cli_Print(const std::vector<std::string>& args);    // cli_print.cpp
int Cli_Printers(const std::vector<std::string>& args); // cli_printers.cpp
int Cli_New(const std::vector<std::string>& args);      // cli_project_file.cpp
int Cli_Info(const std::vector<std::string>& args);     // cli_project_file.cpp

const a_cli_command g_cli_commands[] = {
    {"art", "[FILE] list [--class N] [--json] | [FILE] get A,B,C,D OUT.png | [FILE] sheet CLASS OUT.png",
     Cli_Art},
    {"image", "INPUT OUTPUT [--dpi N]", Cli_Image},
    {"layouts", "[--kind KIND] [--brand BRAND] [--json]", Cli_Layouts},
    {"layout", "LAYOUT [--json | --preview OUT.png [--width PIXELS]]", Cli_Layout},
    {"shape", "LAYOUT --unit N OUT.png [--outline]", Cli_Shape},
    {"new",
     "LAYOUT OUT.CD4 [--canvas A,B,C,D] [--symbol A,B,C,D@H,V[,SIZE[,ANGLE]]]... [--photo "
     "FILE@H,V[,SIZE[,ANGLE]] [--photo-effects ...]]... [--text 'TEXT'@H,V[,LAYOUT[,SIZE[,FONT]]] "
     "[--text-effects outline,glow,shadow,underline]]... [--art FILE]",
     Cli_New},
    {"info", "PROJECT.CD4 [--json]", Cli_Info},
    {"render",
     "(PROJECT.CD4 | --layout KEY) [--unit N] [--canvas A,B,C,D] [--symbol A,B,C,D@H,V[,SIZE[,ANGLE]]]... "
     "[--photo "
     "FILE@H,V[,SIZE[,ANGLE]] [--photo-effects shadow,soft[=N],edge=KIND,opacity=N,hue=N,...]]... [--text "
     "'TEXT'@H,V[,LAYOUT[,SIZE[,FONT]]] [--text-effects outline,glow,shadow,underline]]... [--print [--dpi "
     "N]] "
     "[--art FILE] OUT.png",
     Cli_Render},
    {"print",
     "(PROJECT.CD4 | --layout KEY [--canvas A,B,C,D] [--symbol A,B,C,D@H,V[,SIZE[,ANGLE]]]... [--text "
     "'TEXT'@H,V[,LAYOUT[,SIZE[,FONT]]] [--text-effects outline,glow,shadow,underline]]... [--art FILE]) "
     "(--pdf OUT.pdf | --printer NAME) [--copies N] [--test-page] [--media N] [--dpi N]",
     Cli_Print},
    {"printers", "[--json]", Cli_Printers},
    {nullptr, nullptr, nullptr},
};

} // namespace tamrin::app::cli
