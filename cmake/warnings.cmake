# One list of warnings for every target of the project, each with its reason.
function(ym_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra          # the usual set
    -Werror                # a warning is a defect: the build stops on it
    -Wshadow               # shadowed names hide bugs in long table-walking functions
    -Wnon-virtual-dtor     # no polymorphic deletes through a base without a virtual destructor
    -Wcast-qual            # never drop const from a buffer a caller handed in
    -Wformat=2             # printf-style reporters take caller formats
    -Wimplicit-fallthrough # every fall-through in a message switch is spelled out
    -Wno-multichar         # four-character codes ('RIFF') are part of the file formats
  )
endfunction()
