// The run of inputlist and the paging of the check list: the page text is
// written whole into CHKLIST.TMP, its page lengths are counted into
// CHKCNT.TMP, and the text is then cut into the generated pages CHKLST<n>.PFM
// that the print list KBWZINDT.PDT names one after the other.
#include <cstdio>
#include <string>

#include "common/print_data.h"
#include "common/readers.h"
#include "common/run_time.h"
#include "common/text_input.h"
#include "inputlist/check_list.h"
#include "platform/format.h"
#include "platform/process.h"

namespace inputlist {

namespace {

constexpr const char* kListText = "CHKLIST.TMP";
constexpr const char* kCountFile = "CHKCNT.TMP";
constexpr const char* kPrintList = "KBWZINDT.PDT";

// Opens one of this step's own intermediate files for reading; one that
// cannot be opened stops the run like a file that cannot be created.
void open_own(platform::TextReader& rd, const char* name) {
  if (rd.open(name)) return;
  std::string text = std::string("ファイル (") + name + ") が開けません。";
  platform::stop_error(text.c_str());
}

// The next line of CHKLIST.TMP or CHKCNT.TMP, read with the line buffer of
// the input files: a line longer than the buffer holds comes in pieces, and
// every pass over the file cuts it into the same pieces.
bool next_line(platform::TextReader& rd, char (&buf)[common::kLineBuf]) {
  if (!rd.read_piece(buf, sizeof buf)) return false;
  common::cut_nl(buf, static_cast<int>(sizeof buf));
  return true;
}

}  // namespace

void wr_chklist(const InputModel& in) {
  TextWriter out;
  platform::open_output(out, kListText);
  chk_basic(in, out);
  chk_ground(in, out);
  chk_point(in, out);
  chk_force(in, out);
  chk_dimpt(in, out);
  if (in.wave.wave_on == 1) chk_wave(in, out);
  if (in.fp.fill_on == 1) chk_fill(in, out);
  if (in.dc.dap_mode != 0) chk_dap(in, out);
  platform::close_output(out);
}

void cnt_chklist() {
  platform::TextReader rd;
  open_own(rd, kListText);
  TextWriter cnt;
  platform::open_output(cnt, kCountFile);
  char buf[common::kLineBuf];
  int count = 0;
  bool marked = false;  // a page marker has been met
  // A page runs from its marker to the next; its count includes the two empty
  // lines after the marker but not the marker itself. Lines before the first
  // marker belong to no page.
  while (next_line(rd, buf)) {
    if (buf[0] == '@') {
      if (marked) cnt.printf("%d\n", count);
      marked = true;
      count = 0;
    } else {
      ++count;
    }
  }
  cnt.printf("%d\n", count);
  rd.close();
  platform::close_output(cnt);
}

void wr_chkpdt(const InputModel& in) {
  platform::TextReader counts, text;
  open_own(counts, kCountFile);
  open_own(text, kListText);
  char buf[common::kLineBuf];
  int n = 0;
  while (next_line(counts, buf)) {
    const int c = common::whole_int(buf);
    char name[32];
    platform::format_to(name, sizeof name, "CHKLST%d.PFM", n);
    TextWriter page;
    common::pfm_create(page, name, c);
    // The page's marker line, then its c lines.
    next_line(text, buf);
    for (int k = 0; k < c && next_line(text, buf); ++k) common::pfm_line(page, "%s", buf);
    common::pfm_close(page);
    ++n;
  }
  counts.close();
  text.close();

  TextWriter list;
  platform::open_output(list, kPrintList);
  common::pdt_title(list, "入力データチェックリスト");
  const common::JobHeader& job = in.job;
  list.printf("%4d%4d%4d%4d%4d%4d%15s\n", job.yy, job.mm, job.dd, job.hh, job.mi, job.ss, job.proc_file);
  for (int k = 0; k < n; ++k) list.printf("$0  CHKLST%d.PFM\n", k);
  chk_block(in, list);
  common::pdt_close(list);
}

int run_chk(InputModel& in) {
  common::inp_init();
  common::rd_jkn(in);
  common::rd_blk(in);
  common::rd_knt(in);
  if (in.dc.dap_mode != 0) common::rd_dap(in);
  common::stamp_run_time(in.job);
  wr_chklist(in);
  cnt_chklist();
  wr_chkpdt(in);
  return 0;
}

}  // namespace inputlist
