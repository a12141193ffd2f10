# Filled in by its role's work; see the comment in CMakeLists.txt.
