/*
 * Program entry point: hands the arguments to runProgram and returns its result as the exit
 * status.
 */
#include "app/Program.h"

int main(int argc, char **argv)
{
    return fh::runProgram(argc, argv);
}
