/*
 * Makes the one shared display on the first call and gives that same object ever after.
 */
#include "platform/host/host.h"

host::Display& host::display() {
    static Display theDisplay;
    return theDisplay;
}
