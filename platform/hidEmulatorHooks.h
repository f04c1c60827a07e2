#pragma once

/* C entry points that the emulated-devices library exports besides hidapi's
 * own functions. The program looks them up at run time (dlsym) and, when they
 * are there, takes device events and report descriptors from the emulator
 * instead of udev and sysfs. */

#ifdef __cplusplus
extern "C" {
#endif

/* Called for every hidraw node that appears (arrived = 1) or goes (0). */
typedef void (*hidemu_event_fn)(void *ctx, int arrived, const char *node,
                                unsigned short vid, unsigned short pid, int interfaceNumber);

/* Registers a receiver; returns a token > 0. Calls may come on any thread. */
typedef int (*hidemu_subscribe_events_fn)(hidemu_event_fn fn, void *ctx);
/* Removes a receiver; no call reaches it once this returns. */
typedef void (*hidemu_unsubscribe_events_fn)(int token);
/* Copies the report descriptor of a node; returns its length or -1. */
typedef int (*hidemu_report_descriptor_fn)(const char *node, unsigned char *buf, int size);

/* The USB location of a node: its port chain ("1-2.3", at most size - 1
 * characters), interface number and device ids; 0, or -1 for an unknown node. */
typedef int (*hidemu_usb_location_fn)(const char *node, char *portChain, int size, int *interfaceNumber,
                                      unsigned short *vid, unsigned short *pid);

#define HIDEMU_SUBSCRIBE_EVENTS "hidemu_subscribe_events"
#define HIDEMU_UNSUBSCRIBE_EVENTS "hidemu_unsubscribe_events"
#define HIDEMU_REPORT_DESCRIPTOR "hidemu_report_descriptor"
#define HIDEMU_USB_LOCATION "hidemu_usb_location"

#ifdef __cplusplus
}
#endif
