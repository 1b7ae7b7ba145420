#pragma once
// The project tests' document (fonts, pictures, objects of every kind, paint layers) with the
// history started in the test's scratch folder: the document's own steps go to the history as
// the program sends them, messages are recorded, and State() is the bytes a save would write.

#include <string>
#include <vector>

#include "history/history.h"
#include "project/project_fixture.h"

namespace tamrin::history {

class History_Test : public project::Project_Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    // A new project whose unit 1 holds a symbol, a text, a pasted picture and painting, with
    // the history started on it ("Start").
    void Filled_Project();
    std::vector<uint8_t> State() { return Encode(); }
    // The labels' operations of the ring from the oldest.
    std::vector<uint8_t> Ring_Ops() const;

    std::vector<std::string> said;
    int restores = 0;
};

} // namespace tamrin::history
