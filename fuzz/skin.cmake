# Fuzz targets of the skin container and description readers.
target_compile_options(velmora_skin_container PRIVATE -fsanitize=fuzzer-no-link)
target_compile_options(velmora_skin PRIVATE -fsanitize=fuzzer-no-link)

# A skin input is read in milliseconds; one that takes seconds is a hang (a list count
# of 2^31 once looped for minutes), so these targets are given a tight bound.
velmora_fuzz_target(fuzz_skin_container TIMEOUT 5 SkinContainerFuzz.cpp)
target_link_libraries(fuzz_skin_container PRIVATE velmora_skin)
velmora_fuzz_target(fuzz_skin_description TIMEOUT 5 SkinDescriptionFuzz.cpp)
target_link_libraries(fuzz_skin_description PRIVATE velmora_skin)
