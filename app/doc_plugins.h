#pragma once
// The content plug-ins of the document: units made, copied, compared and disposed of by the
// content module. The program installs them at start-up (Main_Init); tamrin-cli does too.

#include "document/doc.h"

namespace tamrin::app {

// Plug-ins over the content module's unit content (content/unit_content.h). Two units are
// equal only when neither holds painting: painted pixels are not compared, so a painted unit
// is never replaced by a clone without the user's OK.
document::a_doc_plugins Content_Doc_Plugins();

} // namespace tamrin::app
