#pragma once
// The document's own way to its listeners and plug-ins (document/ files only): one call for
// every notification and every optional plug-in, instead of an "if (hook) hook(...)" at each
// place.

#include <utility>
#include <vector>

#include "document/doc.h"

namespace tamrin::document {

// The listeners in the order they were added.
const std::vector<std::pair<a_doc_listener_id, a_doc_listener>>& Doc_Listeners();

// Calls member event of every listener that has it. The list is copied first, so a listener
// may add or remove listeners while it is told.
template <class F, class... A> void Doc_Notify(F a_doc_listener::*event, const A&... args) {
    const auto listeners = Doc_Listeners();
    for (const auto& [id, listener] : listeners)
        if (listener.*event) (listener.*event)(args...);
}

// The answer of plug-in member call, or fallback when the plug-in is not installed.
template <class R, class F, class... A> R Doc_Ask_Plugin(F a_doc_plugins::*call, R fallback, A&&... args) {
    const F& f = Doc_Plugins().*call;
    return f ? f(std::forward<A>(args)...) : fallback;
}

// Runs plug-in member call when it is installed.
template <class F, class... A> void Doc_Run_Plugin(F a_doc_plugins::*call, A&&... args) {
    const F& f = Doc_Plugins().*call;
    if (f) f(std::forward<A>(args)...);
}

} // namespace tamrin::document
