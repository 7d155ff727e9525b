# Toolchain for engine.wasm: clang 14 targeting wasm32-wasi with Debian's
# wasi-libc and libc++ (no exceptions, no threads).
# CMake 3.25 has no WASI platform file; Generic with our own flags is enough.
set(CMAKE_SYSTEM_NAME Generic)
set(WRENFIELD_WASM ON)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(CMAKE_C_COMPILER clang-14)
set(CMAKE_CXX_COMPILER clang++-14)
set(CMAKE_C_COMPILER_TARGET wasm32-wasi)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
set(CMAKE_SYSROOT /usr)
# Link-time optimisation inlines across the engine's libraries: the fold
# of a change log runs about a tenth faster with it.
set(CMAKE_C_FLAGS_INIT "-fno-exceptions -flto")
set(CMAKE_CXX_FLAGS_INIT "-fno-exceptions -fno-rtti -flto")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fuse-ld=lld -flto")
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
