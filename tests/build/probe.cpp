// Compiled as a part of one layer by tests/build/CMakeLists.txt, which names the header it tries to reach.
#include PROBE_HEADER
