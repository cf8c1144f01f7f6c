object Form9: TForm9
  = 100
end
