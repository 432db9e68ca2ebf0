// The shared library holds no code of its own: its content is the units linked whole into it
// (see CMakeLists.txt). This file gives the library target its one source.
