// Buffers of tens of megabytes (a sheet's cells, a converted table) laid in
// large pages where the system offers them: each small page met for the
// first time costs a fault, which for such buffers weighs more than the work
// done in them.
#pragma once

#include <cstddef>

namespace tarvo::data {

// Asks that the whole large pages inside [data, data + bytes) be large pages;
// a hint that leaves the contents as they are and may be refused.
void AdviseLargePages(const void* data, size_t bytes);

}  // namespace tarvo::data
