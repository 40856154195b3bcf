/*
 * Copies the card's port and interrupt from the machine's probes, where 0 means not found.
 */
#include "platform/sound/detection.h"

#include "platform/dos/machine.h"

int ct_io_addx = 0;
int ct_int_num = 0;

bool sbc_scan_card() {
    ct_io_addx = dos::probes().soundCardPort;
    return ct_io_addx != 0;
}

bool sbc_scan_int() {
    ct_int_num = dos::probes().soundCardInterrupt;
    return ct_int_num != 0;
}
