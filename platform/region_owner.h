#pragma once
// An owned region: a_region_ptr holds one heap region and disposes of it when it is reset or
// goes out of scope. A region needed only for the length of a procedure is
// best a plain a_region on the stack, passed as &rgn; a_region_ptr is for records that hold
// a region of their own and for regions handed from one owner to the next.

#include <memory>

namespace tamrin::platform {

struct a_region;

struct a_region_deleter {
    void operator()(a_region* rgn) const;
};
using a_region_ptr = std::unique_ptr<a_region, a_region_deleter>;

// A new empty region, owned by the result.
a_region_ptr Make_Region();

} // namespace tamrin::platform
