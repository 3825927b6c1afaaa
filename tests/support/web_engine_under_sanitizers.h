#pragma once
// Include in one source file of each test program that opens a web page.
//
// Under the address sanitizer: Qt WebEngine's Chromium frees some of its own
// objects with a sized delete that names another size, and keeps a few until
// the process ends. Not ours to mend.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __asan_default_options() { return "new_delete_type_mismatch=0"; }
extern "C" const char* __lsan_default_suppressions() { return "leak:libQt6WebEngineCore.so\n"; }
#endif
