find_package(PkgConfig REQUIRED)
find_package(Protobuf REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(sdl REQUIRED IMPORTED_TARGET GLOBAL sdl2 SDL2_image SDL2_ttf SDL2_mixer)
# Its feature macros are not needed and would keep the precompiled headers from being used.
set_target_properties(PkgConfig::sdl PROPERTIES INTERFACE_COMPILE_OPTIONS "")
pkg_check_modules(curl REQUIRED IMPORTED_TARGET GLOBAL libcurl)
pkg_check_modules(physfs REQUIRED IMPORTED_TARGET GLOBAL physfs)
pkg_check_modules(crypto REQUIRED IMPORTED_TARGET GLOBAL libcrypto)
pkg_check_modules(zlib REQUIRED IMPORTED_TARGET GLOBAL zlib)
pkg_check_modules(zip REQUIRED IMPORTED_TARGET GLOBAL libzip)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET GLOBAL cpp-httplib)
# Tells Simplified characters from Traditional ones in the test of our texts.
pkg_check_modules(opencc REQUIRED IMPORTED_TARGET GLOBAL opencc)
find_library(CSV_LIBRARY csv REQUIRED)

# Asio, CLI11, nlohmann-json and utfcpp are headers on the system path.
