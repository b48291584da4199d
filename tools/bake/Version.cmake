# Run as a script: writes to OUTPUT a header with one digest of the files SOURCES and the text LIBRARIES.
# Unlike a digest of the program it is the same in every checkout, so that they can share baked files.

set(digests ${LIBRARIES})
foreach(source IN LISTS SOURCES)
    file(SHA1 ${source} digest)
    string(APPEND digests ${digest})
endforeach()
string(SHA1 version "${digests}")
file(WRITE ${OUTPUT} "#pragma once\n\ninline constexpr const char* kBakerVersion = \"${version}\";\n")
