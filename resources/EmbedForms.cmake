# How a file's bytes are compiled into the program on each target, for the scripts that write
# the embedding sources: "elf" and "coff" (the assembler takes the file whole with .incbin, in
# the read-only data section of each object format), "array" (a C++ array written out here,
# for a target without .incbin).
#   lymn_embed_definition(FORM SYMBOL FILE OUT_DEFINITION OUT_BEGIN OUT_END)
# sets OUT_DEFINITION to the source text that defines the bytes, and OUT_BEGIN and OUT_END to
# expressions of their first and one-past-last byte as const uint8_t*.
function(lymn_embed_definition form symbol file out_definition out_begin out_end)
    if(form STREQUAL "elf")
        set(text "__asm__(\".section .rodata\\n.balign 16\\n.global ${symbol}\\n.hidden ${symbol}\\n.global ${symbol}_end\\n.hidden ${symbol}_end\\n${symbol}:\\n.incbin \\\"${file}\\\"\\n${symbol}_end:\\n.previous\\n\");\nextern \"C\" const uint8_t ${symbol}[], ${symbol}_end[];\n")
        set(end "${symbol}_end")
    elseif(form STREQUAL "coff")
        # COFF knows no hidden symbols and no .previous; the code section follows, as the compiler
        # expects at the start of a file.
        set(text "__asm__(\".section .rdata,\\\"dr\\\"\\n.balign 16\\n.global ${symbol}\\n.global ${symbol}_end\\n${symbol}:\\n.incbin \\\"${file}\\\"\\n${symbol}_end:\\n.text\\n\");\nextern \"C\" const uint8_t ${symbol}[], ${symbol}_end[];\n")
        set(end "${symbol}_end")
    elseif(form STREQUAL "array")
        file(READ ${file} hex HEX)
        string(LENGTH "${hex}" digits)
        if(digits EQUAL 0)
            set(bytes "0")
            set(end "${symbol}")
        else()
            string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
            # Lines of 32 bytes keep the source readable by editors and compilers alike.
            string(REGEX REPLACE "((0x..,){32})" "\\1\n" bytes "${bytes}")
            math(EXPR size "${digits} / 2")
            set(end "${symbol} + ${size}")
        endif()
        set(text "alignas(16) static const uint8_t ${symbol}[] = {\n${bytes}};\n")
    else()
        message(FATAL_ERROR "Unknown embedding form \"${form}\" (elf, coff, array)")
    endif()
    set(${out_definition} "${text}" PARENT_SCOPE)
    set(${out_begin} "${symbol}" PARENT_SCOPE)
    set(${out_end} "${end}" PARENT_SCOPE)
endfunction()
