#pragma once
// Heap allocations made by the whole program so far: global operator new is
// replaced in allocation_counter.cpp.
namespace zonaro {
long allocationCount();
}  // namespace zonaro
