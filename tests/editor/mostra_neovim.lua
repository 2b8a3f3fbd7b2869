-- The train script as an author sees it while typing: the server started,
-- the diagnostics shown beside their rows, the cursor on the station row
-- with its diagnostic opened. For the screenshot of .ci/editor.
vim.o.termguicolors = true
vim.o.number = true
-- The default scheme draws floating windows in magenta.
vim.cmd('highlight NormalFloat guibg=#2d2d30 guifg=#e0e0e0')
vim.cmd('highlight FloatBorder guibg=#2d2d30 guifg=#808080')
local buf = vim.api.nvim_get_current_buf()
local id = vim.lsp.start_client({ name = 'compattatore', cmd = { vim.env.COMPATTATORE_CLI, 'lsp' },
                                  root_dir = vim.env.CARTELLA })
vim.lsp.buf_attach_client(buf, id)
vim.wait(10000, function() return #vim.diagnostic.get(buf) >= 3 end, 50)
vim.api.nvim_win_set_cursor(0, { 28, 13 })
vim.cmd('normal! zt')
vim.cmd('normal! 6k')
vim.api.nvim_win_set_cursor(0, { 28, 13 })
vim.diagnostic.open_float(nil, { scope = 'cursor', border = 'single' })
