# Writes each compile command of COMPILE_COMMANDS (a compile_commands.json) to OUT, one line a source,
# as "cd DIRECTORY && COMMAND" with the object file dropped and -fsyntax-only in its place: the
# compiler checks the source and writes nothing (tools/clang-check.sh).
file(READ ${COMPILE_COMMANDS} json)
string(JSON count LENGTH "${json}")
math(EXPR last "${count} - 1")
set(lines "")
foreach(i RANGE ${last})
  string(JSON entry GET "${json}" ${i})
  string(JSON directory GET "${entry}" directory)
  string(JSON command GET "${entry}" command)
  string(REGEX REPLACE " -o +[^ ]+" "" command "${command}")
  string(REGEX REPLACE " -c +" " -fsyntax-only " command "${command}")
  string(APPEND lines "cd '${directory}' && ${command}\n")
endforeach()
file(WRITE ${OUT} "${lines}")
