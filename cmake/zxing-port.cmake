# The ZXing C++ port bundled in Debian's qzxing source (Apache 2.0; fetched by
# scripts/zxing-port-source.sh), for builds where ZXing-cpp cannot be had: the readers of
# the formats the program reads (EAN, UPC, Code 128, DataMatrix, QR code) and what they
# share, as a static library. The port holds its objects in QSharedPointer, so it needs
# Qt Core and nothing else.
set(port ${TARVEL_ZXING_PORT}/zxing)
if(NOT EXISTS ${port}/oned/MultiFormatOneDReader.cpp)
  message(FATAL_ERROR "TARVEL_ZXING_PORT (${TARVEL_ZXING_PORT}) is not the port's folder: "
                      "sh scripts/zxing-port-source.sh prints it")
endif()
file(GLOB port_sources ${port}/*.cpp ${port}/common/*.cpp ${port}/common/detector/*.cpp
     ${port}/common/reedsolomon/*.cpp ${port}/oned/*.cpp ${port}/datamatrix/*.cpp
     ${port}/datamatrix/decoder/*.cpp ${port}/datamatrix/detector/*.cpp ${port}/qrcode/*.cpp
     ${port}/qrcode/decoder/*.cpp ${port}/qrcode/detector/*.cpp)
# Nor the readers of other formats (the port's reader of every format brings Aztec and
# PDF417 along) or the writers.
list(FILTER port_sources EXCLUDE REGEX
     "/(MultiFormatReader|MultiFormatOneDReader|CodaBarReader|Code39Reader|Code93Reader|ITFReader|EncodeHint|WriterException)\\.cpp$")
add_library(zxingport STATIC ${port_sources})
target_include_directories(zxingport SYSTEM PUBLIC ${TARVEL_ZXING_PORT})
# Without iconv: the texts of the codes read here are ASCII (digits, GS1 element strings).
target_compile_definitions(zxingport PUBLIC NO_ICONV)
# Its bit arithmetic lets signed integers wrap, as the Java it was ported from does.
target_compile_options(zxingport PRIVATE -w -fwrapv)
# In the sanitizer build its memory is checked, not its style (it calls members of a
# null version object that use no member).
if(TARVEL_SANITIZE)
  target_compile_options(zxingport PRIVATE -fno-sanitize=undefined)
endif()
set_target_properties(zxingport PROPERTIES UNITY_BUILD OFF AUTOMOC OFF)
target_link_libraries(zxingport PUBLIC Qt6::Core)
