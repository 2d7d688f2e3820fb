// Figures of a process and all its descendants (a browser's processes), from /proc.
import {readdirSync, readFileSync} from 'node:fs';

// The sum over the tree below root of valueOf(pid, fields), where fields are those of
// /proc/<pid>/stat after the command: state, parent, ..., user and system time (11, 12), and
// those of its ended children (13, 14).
function sumOverTree(root, valueOf) {
  const children = new Map(), values = new Map();
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      values.set(Number(entry), valueOf(entry, fields));
      if (!children.has(Number(fields[1]))) children.set(Number(fields[1]), []);
      children.get(Number(fields[1])).push(Number(entry));
    } catch { /* the process ended meanwhile */ }
  }
  let total = 0;
  for (const stack = [root]; stack.length;) {
    const pid = stack.pop();
    total += values.get(pid) ?? 0;
    stack.push(...(children.get(pid) ?? []));
  }
  return total;
}

// Processor seconds used so far (clock ticks of 10 ms), with those of the processes that have
// ended and been waited for (a closed tab's renderer), so that the sum never goes down.
export const processorSeconds = root => sumOverTree(root, (pid, fields) =>
  (Number(fields[11]) + Number(fields[12]) + Number(fields[13]) + Number(fields[14])) / 100);

// Resident bytes now.
export const residentBytes = root => sumOverTree(
    root, pid => Number(readFileSync(`/proc/${pid}/statm`, 'utf8').split(' ')[1]) * 4096);
